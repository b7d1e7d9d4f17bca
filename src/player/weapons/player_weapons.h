#pragma once

#include <array>
#include <memory>
#include <vector>

#include "net/model/special_items.h"
#include "platform/scene/singleton.h"
#include "player/weapons/weapon_info.h"

namespace corvadine {

class Material;
class MeshRenderer;

/// A pair of first-person arms, shaped to hold one sort of weapon.
struct HandInfo {
    /// Carries their animator.
    Ref<Object> hands;
    Ref<Object> mount;
    /// The bare skin, whose material gives its colour.
    Ref<MeshRenderer> skinMesh;
};

/// The arms of one outfit.
struct HandsInfo {
    /// By WeaponInfo::handSet.
    std::vector<HandInfo> hands;
    std::vector<std::shared_ptr<const Material>> skins;
};

/// Everything that the local player carries.
class PlayerWeapons final : public Singleton<PlayerWeapons> {
public:
    /// The entries of `hands`. The last two are for the multiplayer cop characters 8 and 9.
    enum HandSet : int { RobberHands, CopHands, SwatHands, AgentHands, handSetCount };

    /// One for each weapon index; in the order of the menu once the scene has started.
    std::vector<WeaponInfo> weapons;
    std::array<HandsInfo, handSetCount> hands;
    int specialWeapons = noSpecialItems;
    /// The item tiles of the weapons menu: armour, C4, drill, fuel canister, medkit, drugs.
    std::array<Ref<UiRect>, 6> specialWeapsSprites;

    std::vector<WeaponInfo>& GetWeaponsList() { return weapons; }
    /// Null for an index that does not exist.
    WeaponInfo* GetWeapon(int id);
    /// Shows the HUD icon of this weapon and of no other.
    void ShowCurrentSmallSprite(int current);

    /// Loads what the profile says that this team owns.
    void SyncWithTeamWeapons(int team);
    void RefillWeaponsMags();

    int Have(SpecialItem item) const { return CountOf(specialWeapons, item); }
    /// The count is held within 0..9.
    void Set(SpecialItem item, int count) { specialWeapons = WithCount(specialWeapons, item, count); }

    int HaveArmours() const { return Have(SpecialItem::Armour); }
    int HaveC4() const { return Have(SpecialItem::C4); }
    int HaveDrill() const { return Have(SpecialItem::Drill); }
    int HaveFuel() const { return Have(SpecialItem::Fuel); }
    int HaveMedKit() const { return Have(SpecialItem::MedKit); }
    int HaveDrugs() const { return Have(SpecialItem::Drugs); }
    void SetArmours(int count) { Set(SpecialItem::Armour, count); }
    void SetC4(int count) { Set(SpecialItem::C4, count); }
    void SetDrill(int count) { Set(SpecialItem::Drill, count); }
    void SetFuel(int count) { Set(SpecialItem::Fuel, count); }
    void SetMedKit(int count) { Set(SpecialItem::MedKit, count); }
    void SetDrugs(int count) { Set(SpecialItem::Drugs, count); }

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
};

}  // namespace corvadine
