/*
 * Runs one tile of the weapon shop, where a positive weaponId stands for a weapon and a negative
 * one for a special item. BuyWeapon asks for confirmation before unlocking a locked weapon, and
 * otherwise buys ammunition or the item. In singleplayer the change is made at once; in
 * multiplayer AskServer sends the order, and OnMPResponse makes the change when the answer
 * arrives. Both ways end in Pay, which takes the money, saves and redraws the tile.
 */
#include "hud/shop/shop_weapon_info.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "core/profile/player_data.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/game_hud.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {
namespace {

int PlayerTeam() {
    return GameManager::Instance()->playerTeam;
}

SpecialItem ItemOf(int weaponId) {
    // Valid only for a negative id: -3 becomes the item with value 3.
    return static_cast<SpecialItem>(-weaponId);
}

/// A heist's tools come as a full set.
int CountAfterPurchase(SpecialItem item, int held) {
    // The result replaces the count held: C4 always becomes 2 and the drill 1, while other items
    // go up by one.
    if (item == SpecialItem::C4) return 2;
    return item == SpecialItem::Drill ? 1 : held + 1;
}

}  // namespace

// The dialog and the server request are both given this tile's object, and their answers come back
// to it as these two messages.
ShopWeaponInfo::ShopWeaponInfo() {
    Handle(Msg::OnDialogConfirm, &ShopWeaponInfo::OnDialogConfirm);
    Handle(Msg::OnMPResponse, &ShopWeaponInfo::OnMPResponse);
}

void ShopWeaponInfo::Validate(Wiring& wiring) const {
    wiring.Require(weaponId != 0, "weaponId");
    wiring.Require(myRect && weaponPreview && lockedIcon && magazineIcon && ammoIcon && ammoText && priceText,
                   "a widget");
}

bool ShopWeaponInfo::IsOffered() const {
    return terms.IsAvailableFor(PlayerTeam()) && (terms.multiplayerShop || !InMultiplayer());
}

WeaponInfo* ShopWeaponInfo::Weapon() const {
    // Null means that the tile sells a special item, and the other methods rely on this to tell
    // the two kinds apart.
    return weaponId > 0 ? PlayerWeapons::Instance()->GetWeapon(weaponId) : nullptr;
}

bool ShopWeaponInfo::IsLocked() const {
    // Special items have no lock.
    return Weapon() && !Weapon()->available;
}

int ShopWeaponInfo::Price() const {
    return IsLocked() ? terms.unlockPrice : terms.MagPriceFor(PlayerTeam());
}

int ShopWeaponInfo::AmountHeld() const {
    const WeaponInfo* weapon = Weapon();
    return weapon ? weapon->ammo + weapon->totalAmmo : PlayerWeapons::Instance()->Have(ItemOf(weaponId));
}

bool ShopWeaponInfo::IsFull() const {
    // A purchase adds the weapon's own maxAmmo at once and may pass the tile's limit of the same
    // name. With a limit of 100, 90 held and 30 added, the tile holds 120 and is full.
    return Weapon() ? AmountHeld() >= maxAmmo : AmountHeld() == maxAmmo;
}

void ShopWeaponInfo::UpdateWeaponInfo() {
    const GameManager& game = *GameManager::Instance();
    priceText->SetText(Price() == 0 ? "FREE" : Dollars(Price()));
    priceText->SetColor(Price() == 0 ? game.robberGreen : game.teamColor());

    const bool locked = IsLocked();
    weaponPreview->SetColor(locked ? lockedColor : Color::white);
    lockedIcon->SetEnabled(locked);
    magazineIcon->SetEnabled(!locked);
    ammoIcon->SetEnabled(!locked);
    ammoText->SetEnabled(!locked);
    ammoText->SetText(IsFull() ? "FULL" : std::to_string(AmountHeld()));
}

// Not a plain query: when the money is short it also opens a dialog that says so.
bool ShopWeaponInfo::CanAfford() const {
    if (PlayerData::Instance()->GetPlayerMoney() >= Price()) return true;
    const char* refusal = !Weapon()    ? "You don't have enough money to buy this item!"
                          : IsLocked() ? "You don't have enough money to buy this weapon!"
                                       : "You don't have enough money to buy more ammunition!";
    DialogsUI::Instance()->ShowSmallDialog(refusal, "Ok");
    return false;
}

// A locked weapon only opens the dialog here; the unlocking follows in OnDialogConfirm. Ammunition
// and items are bought without a question.
void ShopWeaponInfo::BuyWeapon() {
    if (IsLocked()) {
        if (!CanAfford()) return;
        const std::string price = Colored(Dollars(Price()), GameManager::Instance()->teamColor());
        DialogsUI::Instance()->ShowSmallDialog(fmt::format("You will pay {} to unlock this weapon!", price), "Confirm",
                                               "Cancel", &object());
        return;
    }
    // Only an item's tile speaks of money while it is full.
    if ((Weapon() && IsFull()) || !CanAfford() || IsFull()) return;
    if (InMultiplayer()) {
        AskServer(ShopOrder::Buy, *ammoText);
    } else {
        Purchase();
    }
}

void ShopWeaponInfo::OnDialogConfirm() {
    // Checked again because the lock or the player's money may have changed while the dialog was
    // open.
    if (!IsLocked() || !CanAfford()) return;
    if (InMultiplayer()) {
        AskServer(ShopOrder::Unlock, *priceText);
    } else {
        Unlock();
    }
}

void ShopWeaponInfo::AskServer(int order, Label& waitingLabel) {
    // The waiting test comes first, so a second press sends nothing. If sending fails the request
    // does not begin, and the player can press again at once.
    if (request.IsWaiting() || !MPClient::Instance()->SendWeaponShopCommand(order, weaponId, object())) return;
    request.Begin();
    waitingLabel.SetText("...");
}

void ShopWeaponInfo::OnMPResponse(std::uint8_t response) {
    // Ends the wait whatever the answer is, so that a refusal does not block the next press.
    request.End();
    if (response == ShopAnswer::Granted) {
        Purchase();
    } else if (response == ShopAnswer::Unlocked && Weapon()) {
        Unlock();
    } else {
        // Nothing was bought, so this only puts the real text back in place of the "...".
        UpdateWeaponInfo();
    }
}

// Needs a weapon's tile, since the pointer is used untested; both callers make sure of it.
void ShopWeaponInfo::Unlock() {
    WeaponInfo& weapon = *Weapon();
    weapon.available = true;
    weapon.ammo = weapon.maxAmmo;
    // A weapon sold by the round starts with its loaded ammo only. Others get a reserve too: a
    // maxAmmo of 30 gives 30 + 30 = 60 held.
    weapon.totalAmmo = MPWeaponsData::IsSoldByTheRound(weaponId) ? 0 : weapon.maxAmmo;
    // Price() would be wrong here: the weapon has just become available, so it would return the
    // magazine price.
    Pay(terms.unlockPrice);
}

void ShopWeaponInfo::Purchase() {
    WeaponInfo* weapon = Weapon();
    if (!weapon) {
        PlayerWeapons::Instance()->Set(ItemOf(weaponId), CountAfterPurchase(ItemOf(weaponId), AmountHeld()));
    } else if (MPWeaponsData::IsSoldByTheRound(weaponId)) {
        ++weapon->ammo;
    } else {
        weapon->totalAmmo += weapon->maxAmmo;
    }
    Pay(terms.MagPriceFor(PlayerTeam()));
}

/// Also saves and shows what was bought.
void ShopWeaponInfo::Pay(int price) {
    PlayerData::Instance()->GivePlayerMoney(-price);
    PlayerData::Instance()->UpdateWeaponsData(PlayerTeam());
    // Comes last so that the tile shows the new amounts; it also replaces a waiting "...".
    UpdateWeaponInfo();
}

}  // namespace corvadine
