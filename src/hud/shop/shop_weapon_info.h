#pragma once

#include <cstdint>
#include <string>

#include "hud/pending_request.h"
#include "hud/widget_types.h"
#include "net/model/mp_weapons_data.h"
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
    /// Its prices and who may buy it: the row that the server charges by. Single-player sells everything.
    MPWeaponInfo terms;
    /// The most rounds or items that the tile sells up to.
    int maxAmmo = 0;

    Ref<UiRect> myRect;
    Ref<Image> weaponPreview, lockedIcon, magazineIcon, ammoIcon;
    Ref<Label> ammoText, priceText;
    Color lockedColor = Color::Bytes(100, 100, 100);

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override { UpdateWeaponInfo(); }

    void OnDialogConfirm();
    void OnMPResponse(std::uint8_t response);

    /// Null on an item's tile.
    WeaponInfo* Weapon() const;
    bool IsLocked() const;
    /// Of the weapon while it is locked, and else of a magazine or an item.
    int Price() const;
    int AmountHeld() const;
    bool IsFull() const;
    /// Tells the player when he cannot.
    bool CanAfford() const;

    void Unlock();
    void Purchase();
    void Pay(int price);
    void AskServer(int order, Label& waitingLabel);

    PendingRequest request;
};

}  // namespace corvadine
