/*
 * Builds the player's status display on one canvas and hands its parts to a StatsUI, which keeps
 * references to them for use during play. Parts that belong to a passing state, such as a wound, a
 * chase or a death, start inactive. Small panels hang from zoom rects, so their sizes are in units
 * before scaling, while the position of the zoom is in canvas units. The money label has to exist
 * before the last step, which registers it with the game manager.
 */
#include "content/screens/hud/hud_art.h"
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/hud_screens.h"
#include "content/screens/hud/pictures.h"
#include "core/game_manager.h"
#include "hud/status/stats_ui.h"
#include "player/player_position.h"

namespace corvadine::content {
namespace {

constexpr Color shine = Color::white.WithAlpha(0.22f);
/// The right edge of the money, beside the weapon's button.
constexpr float moneyEdge = -hudMargin - weaponButtonSize.x - 6;
constexpr float moneyHeight = 30;

// The full-screen effects sit on canvases of their own, so their depth is set by hudOrder and not
// by their place among the status widgets.
void AddOverlays(StatsUI& stats, Canvas& canvas) {
    Canvas& wounds = AddCanvas(canvas, "Wounds", hudOrder::wounds);
    stats.bloodScreen = Inactive(AddImage(wounds, "Blood", Place::Filling(), art::Blood()));
    stats.electricScreen = Inactive(AddImage(wounds, "Taser", Place::Filling(), art::Lightning()));
    stats.blindScreen =
        Inactive(AddImage(AddCanvas(canvas, "Glare", hudOrder::glare), "Blind", Place::Filling(), nullptr));
    // The hit arcs share one centred square. The list ends up with shotIndicatorCount entries,
    // made in advance, so several hits can be marked at the same time.
    for (int slot = 0; slot < StatsUI::shotIndicatorCount; ++slot)
        stats.shotsDirImages.emplace_back(
            Inactive(AddImage(canvas, "HitIndicator", Place::Centered({230, 230}), art::HitArc())));
}

/// A row under the minimap. The track belongs to the vitals, and the bar to whichever parent it is given.
Image& AddVitalBar(StatsUI& stats, Under barParent, std::string name, int row, const Pictogram& icon, Color iconColor) {
    constexpr Vec2 fullBar{100, 20};
    constexpr Vec2 track{miniMapSize.x - 17, 12};
    // The middle line of the row, measured from the top left corner. Row 0 lies 10 below the
    // minimap and row 1 another 15 down, which leaves 3 between tracks that are 12 high.
    const Vec2 left{hudMargin, -hudMargin - miniMapSize.y - 10 - 15 * static_cast<float>(row)};
    AddImage(*stats.vitals, "Icon", Place::Around(Align::TopLeft, left + Vec2{7, 0}, {16, 16}),
             art::Sticker(icon, iconColor));
    // At hangs the track by its top left corner, unlike Around, which centres the icon on its
    // point. Raising it by half its height, 6, centres it on the row's line.
    AddImage(*stats.vitals, "Track", Place::At(Align::TopLeft, left + Vec2{17, track.y / 2}, track), theme::BarShape(),
             theme::well);

    // The bar keeps its drawn size of 100 by 20 and is squeezed into the track by the scale, with
    // 2 to spare on every side: it starts at 19 where the track starts at 17, and its height scale
    // is (12 - 4) / 20 = 0.4. A new track size therefore needs no other change here.
    UiRect& zoom = AddZoom(barParent, Align::TopLeft, left + Vec2{19, 0}, 1);
    zoom.SetScale({(track.x - 4) / fullBar.x, (track.y - 4) / fullBar.y});
    Image& bar = AddImage(zoom, std::move(name), Place::At(Align::Left, {}, fullBar), art::Bar());
    AddImage(bar, "Shine", Place::Filling(), theme::FadeShape(), shine);
    return bar;
}

void AddVitals(StatsUI& stats, Canvas& canvas) {
    constexpr Color armourColor = Color::Hex(0x5AA9F0);
    // This has to be set before the bars are added, because AddVitalBar hangs their icons and
    // tracks on stats.vitals.
    stats.vitals = Inactive(AddRect(canvas, "Vitals", Place::Filling())).object();
    stats.healthUI = AddVitalBar(stats, *stats.vitals, "Health", 0, art::heart, Color::Hex(0xF0524A));
    // The armour bar hangs on the canvas and not on the vitals, so it is switched separately:
    // showing the vitals shows the armour icon and an empty track, and the bar appears when it is
    // activated itself.
    stats.armourUI = Inactive(AddVitalBar(stats, canvas, "Armour", 1, art::shield, armourColor));
    stats.armourUI->SetColor(armourColor);

    Image& plate = AddPlate(*stats.vitals, "Wallet",
                            Place::At(Align::TopRight, {moneyEdge, -hudMargin}, {92, moneyHeight}), paper);
    stats.playerMoney = AddLabel(plate, "Money", Place::Filling(6, 0, 6, 0), "", {.size = 20, .wrap = false}, ink);
}

void AddHeistMoney(StatsUI& stats, Canvas& canvas) {
    // The plate fills the middle 32 of the image's 64 units, which is 28.8 high at this scale.
    // Centred 18 below the wallet, it leaves 18 - 14.4 = 3.6 between the two.
    UiRect& zoom = AddZoom(canvas, Align::TopRight, {moneyEdge, -hudMargin - moneyHeight - 18}, 0.9f);
    stats.heistMoney =
        Inactive(AddImage(zoom, "HeistMoney", Place::At(Align::Right, {}, {105, 64}), nullptr, Color::clear));
    Image& plate = AddPlate(*stats.heistMoney, "Plate", Place::Filling(40, 16, 0, 16));
    AddIcon(plate, Icon::Money, Place::At(Align::Left, {7, 0}, {21, 21}), theme::gold);
    stats.heistMoneyText = AddLabel(plate, "Loot", Place::Filling(30, 0, 6, 0), "", {.size = 20, .wrap = false});
}

void AddWantedPanel(StatsUI& stats, Canvas& canvas) {
    constexpr float scale = 0.36f;
    // The plate starts 11 units below the top of its image, about 4 after scaling (11 * 0.36 =
    // 3.96). Raising the zoom by 4 puts the visible edge at the HUD margin.
    UiRect& zoom = AddZoom(canvas, Align::Top, {0, -hudMargin + 4}, scale);
    stats.wantedStats =
        Inactive(AddImage(zoom, "Wanted", Place::At(Align::Top, {}, {220, 128}), nullptr, Color::clear));
    AddImage(*stats.wantedStats, "Plate", Place::Filling(0, 11, 0, 11), theme::PillShape(), theme::glass);
    AddImage(*stats.wantedStats, "Siren", Place::At(Align::Left, {20, 0}, {84, 84}),
             art::Sticker(art::siren, Color::Hex(0xFF5A48)));
    // Both rows of stars get this same place, so a gold star falls exactly on its dim one. Move
    // them together.
    const Place stars = Place::At(Align::Left, {120, 0}, {212, 71});
    stats.wantedStars = AddStarRow(*stats.wantedStats, "WantedStars", stars, theme::dimText);
    stats.wantedStars2 = AddStarRow(*stats.wantedStats, "EscapeStars", stars, theme::gold);
    stats.wantedTimeText =
        AddLabel(*stats.wantedStats, "WantedTime", Place::Filling(108, 0, 10, 0), "", {.size = 48, .wrap = false});
}

void AddFuelGauge(StatsUI& stats, Canvas& canvas) {
    constexpr Vec2 size{100, 22};
    // Painted once and kept, with the pump and the empty tube in one picture. The tint at 160 of
    // 255 alpha is what makes the gauge see-through.
    static const SpritePtr face = PaintedSprite(size, 5, [](Painter& painter) {
        painter.FillOutlined("R1 1 98 20 5", Color::black, 0.7f, Color::white);
        art::fuelPump.Paint(painter, {13, 11}, 15, Color::white, Color::black);
        painter.Stroke("R25 5.5 68 11 1.5", 0.7f);
    });
    UiRect& zoom = AddZoom(canvas, Align::Bottom, {0, hudMargin}, 1.3f);
    Image& gauge = Inactive(
        AddImage(zoom, "FuelGauge", Place::At(Align::Bottom, {}, size), face, Color::Bytes(255, 255, 255, 160)));
    stats.carFuelBgImage = gauge;
    // This must match the tube painted in the face. The tube runs from 25 to 93 across, so its
    // middle is 59, and a width of 66 gives 26 to 92, one unit inside the outline at each end. The
    // height of 9 does the same within the tube's 11.
    stats.carFuelValImage =
        AddImage(gauge, "Fuel", Place::Around(Align::Left, {59, 0}, {66, 9}), nullptr, Color::clear);
    AddImage(*stats.carFuelValImage, "Shine", Place::Filling(), theme::FadeShape(), Color::white.WithAlpha(0.35f));
    // Anchored to the right edge of the fuel, so the needle moves with that edge when the fuel's
    // rectangle changes.
    AddImage(*stats.carFuelValImage, "Needle", Place::Around(Align::Right, {}, {1.4f, 13}), nullptr);
}

void AddMessages(StatsUI& stats, Canvas& canvas) {
    stats.killRewardText =
        Inactive(AddOutlinedLabel(canvas, "KillReward", Place::Centered({200, 30}), "", {.size = theme::titleSize}));
    stats.shootingWarning = Inactive(AddOutlinedLabel(canvas, "ShootingWarning", Place::Centered({380, 64}, {0, -62}),
                                                      "", {.size = theme::buttonSize, .sprites = HudSheet()}));
}

void AddDeathScreen(StatsUI& stats, Canvas& canvas) {
    stats.diedText =
        Inactive(AddOutlinedLabel(canvas, "Died", Place::Centered({500, 80}, {0, 105}), "YOU DIED", {.size = 64}));
    // It grows with the message, from behind it, until it dims the whole screen.
    AddImage(AddCanvas(*stats.diedText, "Gloom", hudOrder::wounds - 1), "Shade", Place::Centered({3000, 2000}),
             art::Glow(), Color::Hex(0x1A0406, 0.6f));

    // The death widgets are stacked by their centres: the message covers 65 to 145 above the
    // middle of the screen, this plate -34 to 58, and the revive panel -149 to -43. A taller plate
    // needs the others moved.
    Image& killer = Inactive(AddPlate(canvas, "KilledBy", Place::Centered({250, 92}, {0, 12}), theme::panel));
    stats.mpKilledBy = killer.rect();
    // The weapon line draws from the silhouettes, where the picture number is the weapon index -
    // 1, while the killer's line below uses the general HUD pictures.
    stats.mpKilledByWeap =
        AddLabel(killer, "Weapon", Place::TopBand(6, 56, 8), "", {.size = 20, .sprites = WeaponSheet()});
    stats.mpKilledByName = AddLabel(killer, "Killer", Place::BottomBand(6, 24, 8), "",
                                    {.size = theme::headingSize, .sprites = HudSheet()});

    Image& revive = Inactive(AddPanel(canvas, "Revive", Place::Centered({250, 106}, {0, -96})));
    revive.object().Add<NeedsPointer>();
    stats.waitForRevive = revive.rect();
    stats.waitForReviveText = AddLabel(revive, "Info", Place::TopBand(6, 46, 8), "", {.size = theme::headingSize});
    AddButton(revive, Place::BottomBand(theme::gap, theme::buttonHeight, 45), "Respawn", theme::primary)
        .Calls(stats, &StatsUI::RespawnNow);
}

}  // namespace

void BuildStatusScreen(const CityScene& city) {
    StatsUI& stats = NewObject("StatsUI").Add<StatsUI>();
    Canvas& canvas = AddHudCanvas(city, stats, "Status", PlayerController::CanvasType::StatsUI, hudOrder::status);
    canvas.takesTouches = false;
    stats.canvas = canvas;
    stats.playerController = city.controller;
    stats.playerPosition = city.controller.playerPosition;

    AddOverlays(stats, canvas);
    AddVitals(stats, canvas);
    AddHeistMoney(stats, canvas);
    AddWantedPanel(stats, canvas);
    AddFuelGauge(stats, canvas);
    AddMessages(stats, canvas);
    AddDeathScreen(stats, canvas);
    // The manager keeps a list of money labels, and this is one of them; the weapon shop adds its
    // own.
    city.manager.moneyText.push_back(stats.playerMoney);
}

}  // namespace corvadine::content
