#pragma once

#include <cstdint>

#include "hud/pending_request.h"
#include "hud/widget_types.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace corvadine {

struct WeaponInfo;

/// One tile of the shop: it unlocks a weapon and sells its ammunition, or sells an item. In multiplayer nothing is
/// paid or given until the server agrees.
class ShopWeaponInfo final : public Component {
public:
    ShopWeaponInfo();

    /// Whether the tile has a place in the grid of this mode and team.
    bool IsOffered() const;
    void BuyWeapon();
    void UpdateWeaponInfo();

    /// The tile's place in the grid's order.
    int sortId = 0;
    /// A weapon's index, or an item's shop id, which is negative.
    int weaponId = 0;
    int unlockPrice = 0;
    /// The price of a magazine or an item before a team's discount.
    int magPriceOriginal = 0;
    /// The most rounds or items that the tile sells up to.
    int maxAmmo = 0;
    bool availableForRobbers = true, availableForCops = true;
    bool freeForRobbers = false, freeForCops = false;
    bool singleplayerShop = true, multiplayerShop = false;
    /// The percentage of the price that cops pay; 0 is all of it.
    float discountForCops = 0;

    Ref<UiRect> myRect;
    Ref<Image> weaponPreview, lockedIcon, magazineIcon, ammoIcon;
    Ref<Label> ammoText, priceText;
    Color lockedColor = Color::Bytes(100, 100, 100);

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;

    void OnDialogConfirm();
    void OnMPResponse(std::uint8_t response);

    /// Null on an item's tile.
    WeaponInfo* Weapon() const;
    bool IsLocked() const;
    int MagPrice() const;
    int AmountHeld() const;
    bool IsFull() const;

    void AskToUnlock();
    void Unlock();
    void Purchase();
    void Pay(int price);
    void AskServer(std::uint8_t type, Label& waitingLabel);

    PendingRequest request;
};

/// Lays the shop's tiles out in a grid each time that the page opens.
class WeaponShopList final : public Component {
public:
    static constexpr int columns = 3;
    static constexpr Vec2 cellSize{165, 105};

    Ref<UiRect> contentRect;
    std::vector<Ref<ShopWeaponInfo>> weapons;

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
};

}  // namespace corvadine
