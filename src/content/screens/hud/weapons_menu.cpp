/*
 * Builds the menu behind the weapon button as two pages on one canvas: a strip of what the player
 * carries, and the shop. Both pages and the canvas start hidden, and the weapon manager gets the
 * references to switch them. One table of special items feeds both pages, so an item added there
 * appears in each, with the fuel canister as the exception. The key Q closes the strip, and in the
 * shop it leads back to the strip. The scroll view must be stored in the manager before tiles are
 * added, since the tile code reads it from there.
 */
#include "content/screens/hud/hud_art.h"
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/hud_screens.h"
#include "content/screens/hud/pictures.h"
#include "content/weapons/weapon_models.h"
#include "core/game_controller.h"
#include "core/game_manager.h"
#include "hud/objectives/hold_to_load.h"
#include "hud/shop/shop_weapon_info.h"
#include "hud/shop/weapon_shop_list.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine::content {
namespace {

constexpr float stripHeight = 135;
constexpr float weaponTileWidth = 156;
constexpr float itemTileWidth = 108;

/// The multiplayer table, which does not sell drugs, has no price for them.
constexpr int drugsPrice = 750;

// A row with a hold action ignores its tap, and a row without one must name a tap method, because
// the tile calls it unchecked.
struct Item {
    SpecialItem item;
    const char* name;
    const char* hint;
    /// Its tile takes one or the other.
    std::optional<HoldToLoad::Action> hold;
    void (WeapsManager::*tap)() = nullptr;
};

// The order of the rows is the order in which tiles are added to the strip and the shop. The shop
// also derives its sort numbers from it.
constexpr Item items[] = {
    {SpecialItem::Armour, "Armour", "Hold to use", HoldToLoad::Action::Armour},
    {SpecialItem::MedKit, "Medkit", "Hold to use", HoldToLoad::Action::MedKit},
    {SpecialItem::Drugs, "Drugs", "Hold to use", HoldToLoad::Action::Drugs},
    {SpecialItem::Fuel, "Fuel canister", "Tap to refuel", {}, &WeapsManager::UseFuel},
    {SpecialItem::C4, "C4", "For vault doors", {}, &WeapsManager::UseC4},
    {SpecialItem::Drill, "Drill", "For safes", {}, &WeapsManager::UseDrill},
};

/// A light card that fills a cell but for the gap to its neighbours.
Image& AddCard(UiRect& cell, std::string name) {
    return AddImage(cell, std::move(name), Place::Filling(3), theme::ButtonShape(), paper.WithAlpha(1));
}

Image& AddPicture(Image& card, const Place& place, SpritePtr sprite) {
    Image& picture = AddImage(card, "Picture", place, std::move(sprite));
    picture.keepsAspect = true;
    return picture;
}

/// Gives the card, whose parent is the tile.
Image& AddStripTile(ScrollView& strip, float width, std::string name, SpritePtr picture) {
    UiRect& tile = AddRect(*strip.content, "Tile", Place::Around(Align::Left, {}, {width, stripHeight}));
    // The card gets a copy of the name, because the label below still needs it and may move it
    // away.
    Image& card = AddCard(tile, name);
    // The lower margin of 42 clears the name, which ends at 17 + 22 = 39. On item tiles the hint
    // goes beneath the name, from 5 to 19.
    AddPicture(card, Place::Filling(10, 42, 10, 14), std::move(picture));
    AddLabel(card, "Name", Place::BottomBand(17, 22, 6), std::move(name), {.size = theme::buttonSize}, ink);
    return card;
}

// Relies on the card being a direct child of its tile, as AddStripTile makes it. A rect put
// between the two would be returned in place of the tile.
UiRect* TileOf(Image& card) {
    return card.object().Parent()->Get<UiRect>();
}

void AddWeaponTile(WeapsManager& manager, WeaponInfo& weapon) {
    const int index = weapon.weapIndex;
    ScrollView& strip = *manager.weapsPanelScrollRect;
    Image& card = index == WeaponIndex::bareHands
                      ? AddStripTile(strip, itemTileWidth, "Hands", art::Sticker(art::fist, Color::Hex(0xE9B48C)))
                      : AddStripTile(strip, weaponTileWidth, std::string(WeaponName(index)), WeaponIcon(index));
    // The index is captured by value, so the handler does not depend on the weapon entry staying
    // where it is. The manager is captured by reference and has to outlive the button.
    MakeButton(card).Does([&manager, index] {
        manager.SelectWeapon(index);
        manager.HideWeapsMenu();
    });
    weapon.sprite = TileOf(card);
}

void AddItemTile(WeapsManager& manager, const Item& item) {
    Image& card = AddStripTile(*manager.weapsPanelScrollRect, itemTileWidth, item.name, ItemIcon(item.item));
    AddLabel(card, "Hint", Place::BottomBand(5, 14, 4), item.hint, {.size = theme::smallSize, .bold = false}, ink);
    // Held items get a progress bar and an action, and know the scroll view they lie in. Tapped
    // items run their method and then close the menu.
    if (item.hold) {
        HoldToLoad& hold = MakeHoldButton(card, Place::TopBand(5, 10, 6));
        hold.eventType = *item.hold;
        hold.scrollRect = manager.weapsPanelScrollRect;
    } else {
        MakeButton(card).Calls(manager, item.tap).Calls(manager, &WeapsManager::HideWeapsMenu);
    }
    // The slots count from 0 and the items from 1, so item 1 goes to slot 0. The array needs a
    // slot for the highest item in the table.
    manager.playerWeapons->specialWeapsSprites[static_cast<int>(item.item) - 1] = TileOf(card);
}

void AddStrip(WeapsManager& manager, Canvas& canvas) {
    Image& page = Inactive(AddScrim(canvas, "Strip"));
    manager.weapsPanel = page.object();
    page.object().Add<NeedsPointer>();
    // Of the 201 units of height, the strip takes 135 and the margin below it 10, which leaves 56
    // at the top for the title and the buttons.
    Image& panel = AddPanel(page, "Panel", Place::Centered({776, stripHeight + 66}));
    AddLabel(panel, "Title", Place::At(Align::TopLeft, {16, -8}, {200, 38}), "WEAPONS",
             {.size = theme::titleSize, .align = Align::Left});
    Image& close = AddCloseButton(panel).Calls(manager, &WeapsManager::HideWeapsMenu).face;
    close.rect().SetAnchoredPosition({-12, -11});
    AddShortcut(close, Key::Q, "Q");

    manager.weapsPanelScrollRect =
        AddScrollView(panel, "Carried", Place::BottomBand(10, stripHeight, 9), Scrolls::Horizontally);
    // The content starts with no width. Its top left corner is pinned, so widening it extends it
    // to the right.
    Place::At(Align::TopLeft, {}, {0, stripHeight}).ApplyTo(*manager.weapsPanelScrollRect->content);
    for (WeaponInfo& weapon : manager.playerWeapons->weapons) AddWeaponTile(manager, weapon);
    for (const Item& item : items) AddItemTile(manager, item);

    const ButtonParts shop =
        AddButton(panel, Place::At(Align::Top, {0, -8}, {150, theme::buttonHeight}), "SHOP", paper.WithAlpha(1));
    shop.Calls(manager, &WeapsManager::ShowWeapsShop).caption->format.size = theme::headingSize + 2;
    // The manager keeps the caption, so the text on the shop button can change later.
    manager.weapsShopText = shop.caption;
}

ShopWeaponInfo& AddShopTile(WeaponShopList& list, std::string name, SpritePtr picture) {
    UiRect& cell = AddRect(*list.contentRect, "Tile", Place::Around(Align::TopLeft, {}, WeaponShopList::cellSize));
    ShopWeaponInfo& tile = cell.object().Add<ShopWeaponInfo>();
    // The tile joins the list before its parts are filled in. StockShop counts on that when it
    // takes a sort number from the list's size.
    list.weapons.emplace_back(tile);
    tile.myRect = cell;
    Image& card = MakeButton(AddCard(cell, name)).Calls(tile, &ShopWeaponInfo::BuyWeapon).face;
    // The picture's margins fit the texts around it: the name ends 3 + 18 = 21 below the top, and
    // the price reaches 4 + 22 = 26 above the bottom.
    tile.weaponPreview = AddPicture(card, Place::Filling(12, 26, 12, 21), std::move(picture));
    tile.lockedIcon = AddIcon(card, Icon::Lock, Place::At(Align::BottomLeft, {7, 7}, {18, 18}), ink);
    tile.magazineIcon = AddIcon(card, Icon::Plus, Place::At(Align::TopRight, {-6, -5}, {14, 14}), theme::confirm);
    static const SpritePtr cartridges = art::cartridges.MakeSprite();
    tile.ammoIcon = AddImage(card, "Held", Place::At(Align::BottomLeft, {7, 8}, {15, 15}), cartridges, ink);
    tile.ammoText =
        AddLabel(card, "Amount", Place::At(Align::BottomLeft, {25, 5}, {50, 20}), "", {.align = Align::Left}, ink);
    tile.priceText = AddLabel(card, "Price", Place::At(Align::BottomRight, {-8, 4}, {72, 22}), "",
                              {.size = 17, .align = Align::Right});
    AddLabel(card, "Name", Place::TopBand(3, 18, 8), std::move(name), {.size = 13, .align = Align::Left}, ink);
    return tile;
}

void StockShop(WeaponShopList& list) {
    for (int index = 1; index <= MPWeaponsData::Count; ++index) {
        ShopWeaponInfo& tile = AddShopTile(list, std::string(WeaponName(index)), WeaponIcon(index));
        tile.weaponId = index;
        // The sort table counts weapons from 0, while the names, pictures and terms here count
        // from 1.
        tile.sortId = GameController::WeapSortIndex(index - 1);
        tile.terms = MPWeaponsData::weapons[index];
        tile.maxAmmo = MPWeaponsData::ShopLimit(index);
    }
    for (const Item& item : items) {
        // Canisters are sold at the fuel stations.
        if (item.item == SpecialItem::Fuel) continue;
        ShopWeaponInfo& tile = AddShopTile(list, item.name, ItemIcon(item.item));
        // Items take negative ids and weapons positive ones, so one field tells them apart: item 2
        // becomes -2.
        tile.weaponId = -static_cast<int>(item.item);
        // The new tile is already in the list, so with 18 weapons the first item gets 19 - 1 = 18.
        // Counting tiles and not table rows means that the skipped canister leaves no gap.
        tile.sortId = static_cast<int>(list.weapons.size()) - 1;
        tile.terms = MPWeaponsData::sweapons[static_cast<int>(item.item)];
        // This has to follow the assignment of the terms, which would overwrite the price.
        if (item.item == SpecialItem::Drugs) tile.terms.magPrice = drugsPrice;
        tile.maxAmmo = tile.terms.magAmmo;
        // Replaces the cartridges that AddShopTile gives every tile. The tint goes from ink to
        // white, because ink would darken a picture that has its own colours.
        tile.ammoIcon->SetSprite(ItemIcon(item.item));
        tile.ammoIcon->SetColor(Color::white);
    }
}

/// Gives the page's money label.
Label& AddShop(WeapsManager& manager, Canvas& canvas) {
    // The dialog adds 20 to this, and the scroll view's side margins of 13 and 7 take them away
    // again, so the view is exactly this wide: the full columns and 6 to spare.
    constexpr float gridWidth = WeaponShopList::columns * WeaponShopList::cellSize.x + 6;
    Image& page = Inactive(AddScrim(canvas, "Shop"));
    manager.weapsShopPanel = page.object();
    const DialogParts dialog = AddDialog(page, "Panel", {gridWidth + 20, 424}, "WEAPON SHOP");
    AddShortcut(AddCloseButton(dialog).Calls(manager, &WeapsManager::ShowWeapsMenu).face, Key::Q, "Q");

    WeaponShopList& list = page.object().Add<WeaponShopList>();
    list.contentRect = AddScrollView(dialog, "Tiles", Place::Filling(13, 8, 7, dialogTitleHeight + 4)).content;
    StockShop(list);

    Image& wallet = AddPlate(dialog, "Wallet", Place::At(Align::TopLeft, {16, -7}, {104, 29}), paper);
    return AddLabel(wallet, "Money", Place::Filling(6, 0, 6, 0), "", {.size = 20, .wrap = false}, ink);
}

}  // namespace

void BuildWeaponsMenu(const CityScene& city) {
    WeapsManager& manager = *city.controller.weapsManager;
    Canvas& canvas =
        Disabled(AddHudCanvas(city, nullptr, "WeaponsMenu", PlayerController::CanvasType::WeapsMenu, hudOrder::panels));
    AddStrip(manager, canvas);
    // The shop shows the player's money too, so its label joins the same list as the one on the
    // status screen.
    city.manager.moneyText.emplace_back(AddShop(manager, canvas));
}

}  // namespace corvadine::content
