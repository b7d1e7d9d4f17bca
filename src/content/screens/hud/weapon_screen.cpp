/*
 * Builds the part of the HUD around the weapon in hand: the button that opens the weapons menu,
 * the ammunition and throw displays below it, and a button that depends on the situation. The
 * widgets are handed to the weapon manager's weapons, to WeapsStatsUI and to the car input, which
 * hold them for use during play. The controller's weapon manager, its player weapons and the car
 * input must exist before this runs. The canvas starts disabled.
 */
#include "content/screens/hud/hud_art.h"
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/hud_screens.h"
#include "content/screens/hud/pictures.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/shop/weaps_stats_ui.h"
#include "player/controls/fp_button.h"
#include "player/weapons/player_weapons.h"
#include "player/weapons/weaps_manager.h"
#include "world/vehicles/car_input.h"

namespace corvadine::content {
namespace {

constexpr float counterHeight = 22;
// Offsets from the top are negative, so this is 3 below the weapon button. The counters and the
// context buttons are both placed from it.
constexpr float counterTop = -hudMargin - weaponButtonSize.y - 3;

void AddWeaponButton(Canvas& canvas, WeapsManager& manager) {
    Image& plate = AddPanel(canvas, "Weapons", Place::At(Align::TopRight, {-hudMargin, -hudMargin}, weaponButtonSize),
                            theme::glass);
    MakeButton(plate).Calls(manager, &WeapsManager::ShowWeapsMenu).WithKey(Key::Q);
    AddKeyCap(plate, "Q", Align::BottomLeft, {11, 11});
    // Every weapon gets its own image, all in the same spot, and the loop takes references so that
    // the images land in the player's own entries. Just the bare hands are enabled at first;
    // changing weapon means enabling one image and disabling another.
    for (WeaponInfo& weapon : manager.playerWeapons->weapons) {
        weapon.spriteSmall = AddImage(plate, "InHand", Place::Filling(6), WeaponSilhouette(weapon.weapIndex));
        weapon.spriteSmall->keepsAspect = true;
        weapon.spriteSmall->SetEnabled(weapon.weapIndex == WeaponIndex::bareHands);
    }
}

void AddCounters(WeapsStatsUI& ui, Canvas& canvas) {
    const Place place = Place::At(Align::TopRight, {-hudMargin, counterTop}, {weaponButtonSize.x, counterHeight});
    const TextFormat format{.size = 17, .align = Align::Right, .wrap = false};
    ui.weaponAmmo = Inactive(AddPlate(canvas, "Magazine", place));
    AddImage(*ui.weaponAmmo, "Icon", Place::At(Align::Left, {6, 0}, {18, 18}),
             art::Sticker(art::cartridges, theme::gold));
    ui.weaponAmmoText = AddLabel(*ui.weaponAmmo, "Ammo", Place::Filling(26, 0, 9, 0), "", format);
    // Adding 26 moves this up, not down. The label lies over the lower right corner of the weapon
    // button, from 23 to 1 above its bottom edge, and so carries an outline and no plate.
    ui.weaponAmmoText2 = Inactive(AddOutlinedLabel(
        canvas, "Rounds", Place::At(Align::TopRight, {-hudMargin - 8, counterTop + 26}, {30, counterHeight}), "",
        format));

    ui.grenadeDistanceBg = Inactive(AddPlate(canvas, "Throw", Place::Centered({150, 36}, {0, -64})));
    AddLabel(*ui.grenadeDistanceBg, "Title", Place::TopBand(2, 18, 6), "Throw distance", {.size = 12});
    ui.grenadeDistanceFill = AddProgressBar(*ui.grenadeDistanceBg, "Bar", Place::BottomBand(6, 9, 8), theme::gold);
}

/// The three take turns in one place.
Image& AddContextButton(Canvas& canvas, std::string name, const Pictogram& icon, Color color) {
    const Place place = Place::At(Align::TopRight, {-hudMargin, counterTop - counterHeight - 4}, {46, 46});
    Image& face = Disabled(AddImage(canvas, std::move(name), place, theme::DiscShape(), color));
    face.takesTouches = true;
    AsTrimming(AddImage(face, "Rim", Place::Filling(), theme::RingShape(), Color::white.WithAlpha(0.6f)));
    AsTrimming(AddImage(face, "Icon", Place::Filling(7), art::Sticker(icon)));
    // The three buttons share the key G, which relies on no more than one of them being in use at
    // a time.
    AddShortcut(face, Key::G, "G");
    return face;
}

void AddContextButtons(WeapsStatsUI& ui, Canvas& canvas, CAR_Input& carInput) {
    const Color police = theme::cop.WithAlpha(0.85f);
    ui.policeSirenButton = AddContextButton(canvas, "Siren", art::siren, police);
    ui.policeSirenButton->object().Add<CanvasGroup>();
    // The siren gets no click handler, unlike the other two: the car input holds the button
    // itself.
    carInput.sirenButton = ui.policeSirenButton->object().Add<FP_Button>();
    carInput.sirenButton->defaultAlpha = 0.9f;

    ui.copsCommandsButton = AddContextButton(canvas, "Squad", PictogramOf(Icon::People), police);
    // The objectives UI is looked up at the press and not while building, so it may be created
    // after this screen.
    MakeButton(*ui.copsCommandsButton).Does([] { ObjectivesUI::Instance()->ShowCopsCommands(); });

    ui.jobInfoButton = AddContextButton(canvas, "Crew", PictogramOf(Icon::RobberMask), theme::confirm);
    MakeButton(*ui.jobInfoButton).Calls(ui, &WeapsStatsUI::JobInfoButtonPressed);
}

}  // namespace

void BuildWeaponScreen(const CityScene& city) {
    WeapsStatsUI& ui = NewObject("WeapsStatsUI").Add<WeapsStatsUI>();
    ui.canvas =
        Disabled(AddHudCanvas(city, ui, "WeaponHud", PlayerController::CanvasType::WeapsStats, hudOrder::weapon));
    AddWeaponButton(*ui.canvas, *city.controller.weapsManager);
    AddCounters(ui, *ui.canvas);
    AddContextButtons(ui, *ui.canvas, *city.controller.car_Input);
}

}  // namespace corvadine::content
