#pragma once

#include <optional>

#include "net/model/special_items.h"
#include "platform/scene/singleton.h"
#include "player/weapons/weapon_info.h"

namespace corvadine {

class Camera;
class CharacterInfo;
class FP_Controller;
class Label;
class PlayerController;
class PlayerWeapons;
class ScrollView;
class ShootingController;
class VehicleInfo;
class WeapsAnimations;
struct HandsInfo;

/// Puts weapons into the player's hands and takes them away, runs the weapons menu, and applies his items.
class WeapsManager final : public Singleton<WeapsManager> {
public:
    Ref<PlayerController> playerController;
    Ref<CharacterInfo> playerCharacterInfo;
    Ref<FP_Controller> fpController;
    Ref<PlayerWeapons> playerWeapons;
    Ref<WeapsAnimations> weapsAnimations;
    Ref<ShootingController> shootingController;

    /// Draws the hands and the weapon over the world.
    Ref<Camera> weapsCamera;
    /// Where the models that are not in his hands wait.
    Ref<Object> weapsContainer;

    /// The strip of tiles, and the shop page that takes its place.
    Ref<Object> weapsPanel;
    Ref<ScrollView> weapsPanelScrollRect;
    Ref<Object> weapsShopPanel;
    Ref<Label> weapsShopText;

    bool changingWeapon = false;

    void SyncWithTeamWeapons(int team);
    void OnRespawn();
    void SetRandomHands();

    // The weapon in hand
    /// Null for bare hands.
    WeaponInfo* CurrentWeapon() const { return currentWeapon; }
    int CurrentIndex() const { return currentWeapon ? currentWeapon->weapIndex : WeaponIndex::bareHands; }
    /// With animations on foot and at once in a vehicle; the server is told.
    void SelectWeapon(int id);
    void SelectWeapon(int id, bool fast, bool mpSync);
    /// He cannot fire for this long from now.
    void HoldWeapon(float seconds) { holdTime = seconds; }
    bool CanShoot() const;

    // The menu
    /// From the shop page it goes back to the strip.
    void ShowWeapsMenu();
    void HideWeapsMenu();
    void ShowWeapsShop();
    void HideWeapsShop();
    bool IsWeapsMenuVisible() const;
    bool IsWeapsShopVisible() const;

    // Items
    /// When he has no need of it, these two tell him so and close the menu.
    bool NeedArmour();
    bool NeedMedKit();
    void UseArmour();
    void UseMedKit();
    void UseDrugs();
    void UseFuel();
    void UseC4();
    void UseDrill();

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetSkin(int skin);
    Routine HideWeapon(int show, bool mpSync);
    /// Puts this weapon in place of the one in hand, at once.
    void SwapFor(int id, bool fast, bool mpSync);
    void ForceHideWeapon();
    void TakeOut(WeaponInfo& weapon, bool fast);
    void ShowBareHands();

    void LayOutStrip();

    void Spend(SpecialItem item);
    VehicleInfo* DrivenVehicle() const;

    HandsInfo* currentHands = nullptr;
    WeaponInfo* currentWeapon = nullptr;
    float holdTime = 0;
    RoutineHandle hideWeaponRoutine;
    /// The latest choice made while a weapon was being put away.
    std::optional<int> overwriteShow;
};

}  // namespace corvadine
