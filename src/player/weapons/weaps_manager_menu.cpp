/*
 * Switches the screen between the controls of play and the weapons menu, and lays out the menu's
 * tiles. One canvas carries both the strip and the shop page, and which of the two panels is
 * active decides what it shows. Opening the menu hides the controls and HUD, and closing it brings
 * back the controls that fit where he is at that moment.
 */
#include "core/game_manager.h"
#include "core/mode.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/shop/weaps_stats_ui.h"
#include "hud/status/stats_ui.h"
#include "online/social/multiplayer_ui.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "player/player_controller.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine {
namespace {

using CanvasType = PlayerController::CanvasType;

/// Canvas units.
constexpr float stripHeight = 135;

// Asked anew on closing, so if he has left a vehicle while the menu was open, the first-person
// controls come back rather than the car's.
CanvasType ControlsCanvas(const PlayerController& player) {
    return player.IsInVehicle() ? CanvasType::CarView : CanvasType::FirstPerson;
}

}  // namespace

void WeapsManager::ShowWeapsMenu() {
    if (changingWeapon) return;
    // `HideWeapsShop` turns the shop page off and calls this method again, and that second call
    // goes on to show the strip.
    if (IsWeapsShopVisible()) return HideWeapsShop();

    // Done at each opening, since stock and rounds may have changed and the tiles do not follow
    // them by themselves.
    LayOutStrip();
    weapsShopText->SetColor(GameManager::Instance()->teamColor());
    weapsPanelScrollRect->horizontal = true;
    weapsPanelScrollRect->vertical = false;
    playerController->ShowCanvas(CanvasType::WeapsMenu);
    // Closing the menu from the shop page leaves this panel active under the hidden canvas, so it
    // is turned off for the strip.
    weapsShopPanel->SetActive(false);
    weapsPanel->SetActive(true);

    playerController->HideCanvas(ControlsCanvas(*playerController));
    StatsUI::Instance()->HideStats();
    MapUIManager::Instance()->HideMiniMap();
    ObjectivesUI::Instance()->HideCopsCommands();
    if (InMultiplayer()) MultiplayerUI::Instance()->HideMultiplayerUI();
}

void WeapsManager::HideWeapsMenu() {
    playerController->HideCanvas(CanvasType::WeapsMenu);
    playerController->ShowCanvas(ControlsCanvas(*playerController));
    StatsUI::Instance()->ShowStats();
    MapUIManager::Instance()->ShowMiniMap();
    if (InMultiplayer()) {
        MultiplayerUI::Instance()->ShowMultiplayerUI();
    } else {
        GameManager::Instance()->TimeAdvertising();
    }
}

void WeapsManager::ShowWeapsShop() {
    weapsPanel->SetActive(false);
    weapsShopPanel->SetActive(true);
}

void WeapsManager::HideWeapsShop() {
    DialogsUI::Instance()->HideSmallDialog(false);
    if (currentWeapon) WeapsStatsUI::Instance()->UpdateWeaponAmmo(currentWeapon->ammo, currentWeapon->totalAmmo);
    // Must precede `ShowWeapsMenu`, which would otherwise still find the shop visible and call
    // back here without end.
    weapsShopPanel->SetActive(false);
    ShowWeapsMenu();
}

bool WeapsManager::IsWeapsMenuVisible() const {
    // The panel alone is not enough: `HideWeapsMenu` hides the canvas but leaves the panel active.
    return weapsPanel->IsActive() && playerController->CanvasActive(CanvasType::WeapsMenu);
}

bool WeapsManager::IsWeapsShopVisible() const {
    return weapsShopPanel->IsActive() && playerController->CanvasActive(CanvasType::WeapsMenu);
}

void WeapsManager::LayOutStrip() {
    float width = 0;
    const auto place = [&](UiRect& tile, bool shown) {
        tile.object().SetActive(shown);
        if (!shown) return;
        // `width` is the sum of the tiles placed so far, and a tile is positioned by its middle.
        // Tiles 100 and 60 wide land at 50 and 130 and leave `width` at 160. Hidden tiles return
        // earlier and so leave no gap.
        tile.SetAnchoredPosition({width + tile.SizeDelta().x / 2, 0});
        width += tile.SizeDelta().x;
    };
    const auto placeItems = [&](std::initializer_list<SpecialItem> items) {
        for (SpecialItem item : items) {
            // The sprites are indexed from 0 but the items from 1, so the item of value 1 has
            // sprite 0.
            place(*playerWeapons->specialWeapsSprites[static_cast<int>(item) - 1], playerWeapons->Have(item) > 0);
        }
    };

    place(*playerWeapons->GetWeapon(WeaponIndex::bareHands)->sprite, true);
    placeItems({SpecialItem::Armour, SpecialItem::MedKit, SpecialItem::Drugs});
    for (const WeaponInfo& weapon : playerWeapons->weapons) {
        // Already placed first; without rounds, the test below could hide that tile again.
        if (weapon.weapIndex == WeaponIndex::bareHands) continue;
        // Owning a weapon is not enough: with an empty magazine and 30 in reserve it is shown,
        // with none in either it is left out.
        place(*weapon.sprite, weapon.available && weapon.ammo + weapon.totalAmmo > 0);
    }
    placeItems({SpecialItem::Fuel, SpecialItem::C4, SpecialItem::Drill});
    // The content is just as wide as the tiles shown, so scrolling ends at the last one.
    weapsPanelScrollRect->content->SetSizeDelta({width, stripHeight});
}

}  // namespace corvadine
