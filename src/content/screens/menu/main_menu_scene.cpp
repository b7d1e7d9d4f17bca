/*
 * Builds the main menu's scene: the 3D backdrop, the controls editor and four pages of which
 * ShowMenu is asked to open one. BuildMainMenuScene creates the MainMenu first, because the later
 * builders store references in it and connect buttons to its methods. The empty home page comes
 * next, since the other pages need it for their way back, and FillHomePanel runs last, when the
 * pages its buttons open exist. All four pages are left inactive.
 */
#include "content/characters/character_builder.h"
#include "content/city/menu_backdrop.h"
#include "content/screens/controls/controls.h"
#include "content/screens/menu/achievements.h"
#include "content/screens/menu/app_scenes.h"
#include "content/screens/menu/artwork.h"
#include "content/screens/menu/settings_panel.h"
#include "content/screens/online_menu/online_menu.h"
#include "core/menu/main_menu.h"
#include "net/model/ids.h"
#include "platform/render/camera.h"
#include "platform/render/portrait.h"

namespace corvadine::content {
namespace {

constexpr float columnWidth = 330;
constexpr float columnMargin = 28;

/// Darkens the left of the view, behind the buttons.
void AddShade(Under home) {
    // The edges are given in reverse, so the shade is full at the left, half at 0.36 of the width
    // and gone from 0.72 on. Stretched to 520 units it ends near 374, just past the button column,
    // whose right edge is at 28 + 330 = 358.
    static const SpritePtr sprite = PaintedSprite({256, 4}, 1, [](Painter& painter) {
        painter.Fill(Path::Rectangle({}, painter.Size()),
                     Ink([](Vec2 point) { return theme::scrim.WithAlpha(SmoothStep(0.72f, 0, point.x / 256)); }));
    });
    AddImage(home, "Shade", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {520, 0}}, sprite);
}

/// One of the team from the belt up. He poses far below the town, where only this picture sees him.
SpritePtr TeamPortrait(int team) {
    constexpr Vec3 studio{0, -500, 0};
    constexpr int rifle = 9;
    const bool cops = team == copsTeam;
    Object& stand = NewObject("Model", studio);
    const Ref<Object> model = AddFigure(stand, {cops ? Role::StreetCop : Role::SuitRobber}, rifle);
    return MakeSprite(std::make_shared<const Texture>(480, 480, [model, studio, side = cops ? -1.f : 1.f] {
        Portrait portrait{.eye = studio + Vec3{side * 0.9f, 1.4f, 2.1f},
                          .target = studio + Vec3{0, 1.38f, 0},
                          .fieldOfView = 27,
                          .towardsSun = {side * 0.3f, 0.6f, 0.75f}};
        // The picture holds a reference to the figure rather than owning it. If the figure is
        // gone, the portrait is returned without it.
        if (model) portrait.Add(*model);
        return portrait;
    }));
}

void AddTeamCard(MainMenu& menu, Under row, int team) {
    const bool cops = team == copsTeam;
    // `team` also picks the column, so the two teams must be numbered 0 and 1.
    const ButtonParts card = MakeButton(AddImage(row, cops ? "Cops" : "Robbers", Place::Column(team, 2, theme::gap),
                                                 theme::ButtonShape(), cops ? theme::cop : theme::robber));
    card.Calls(menu, &MainMenu::LoadSingleplayer, team);
    // The mask rounds the corners of what lies inside it: halo, portrait and fade, added from back
    // to front. The two labels belong to the card itself and come later, so they lie over the
    // picture and aren't cut.
    UiRect& window = AddRect(card, "Window", Place::Filling(0.5f, 3, 0.5f, 0.5f));
    window.object().Add<Mask>().cornerRadius = 7;
    AddImage(window, "Halo", Place::At(Align::Top, {0, -8}, {132, 132}), theme::DiscShape(),
             Color::white.WithAlpha(0.26f));
    AddImage(window, "Portrait", Place::Centered({178, 178}), TeamPortrait(team));
    // Turned half round so that the dark end is at the bottom, behind the name and motto.
    AddImage(window, "Fade", Place::Filling(0, 0, 0, 76), theme::FadeShape(), card.face.GetColor().Shaded(0.3f))
        .rect()
        .SetRotation(180);
    AddLabel(card, "Name", Place::BottomBand(26, 28), cops ? "COPS" : "ROBBERS", {.size = theme::titleSize});
    AddLabel(card, "Motto", Place::BottomBand(10, 17), cops ? "Answer the alarm" : "Pull off the heist",
             {.size = 13, .bold = false});
}

void FillHomePanel(MainMenu& menu, Object& home, Object& online, Object& settings, Object& achievements) {
    AddShade(home);
    // From the top of its 410 units: logo 0 to 104, teams 116 to 296, Multiplayer 306 to 358, and
    // the last row 368 to 410. The lower two are measured from the bottom, so changing the height
    // moves them away from the teams.
    UiRect& column = AddRect(home, "Column", Place::At(Align::Left, {columnMargin, 0}, {columnWidth, 410}));
    AddGameLogo(column, Place::TopBand(0, 104, -8));
    UiRect& teams = AddRect(column, "Teams", Place::TopBand(116, 180));
    AddTeamCard(menu, teams, robbersTeam);
    AddTeamCard(menu, teams, copsTeam);

    AddButton(column, Place::BottomBand(52, 52), "Multiplayer", theme::primary)
        .WithIcon(Icon::Globe)
        .Calls(menu, &MainMenu::ShowMenu, &online)
        .caption->format.size = 21;
    UiRect& row = AddRect(column, "More", Place::BottomBand(0, 42));
    // The calls are connected in this order so that the achievements are brought up to date before
    // their page appears.
    AddButton(row, Place::Column(0, 2, theme::gap), "Achievements")
        .WithIcon(Icon::Trophy)
        .Calls(menu, &MainMenu::UpdateAchievementsMenu)
        .Calls(menu, &MainMenu::ShowMenu, &achievements);
    AddButton(row, Place::Column(1, 2, theme::gap), "Settings")
        .WithIcon(Icon::Gear)
        .Calls(menu, &MainMenu::ShowMenu, &settings);

    // Anchored to the right edge of the team cards and starting 14 units beyond it, so it lies
    // beside the column and covers no button.
    Image& note = AddPanel(teams, "Note", {{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {14, 0}, {230, 56}});
    AddLabel(note, "Text", Place::Filling(8), "Tuning the graphics to this device.\nPress again when this goes away.",
             {.bold = false});
    menu.performanceNote = note.object();
    note.object().SetActive(false);
}

}  // namespace

void BuildMainMenuScene() {
    auto& menu = NewObject("MainMenu").Add<MainMenu>();
    const MenuBackdrop backdrop = BuildMenuBackdrop();
    menu.threeDCamera = backdrop.camera;
    menu.envFogSmoke = backdrop.fogSmoke;
    menu.lowSkydome = backdrop.lowSkydome;
    menu.lowSkydomeMat = backdrop.lowSkydomeMat;
    // Comes before the settings page, which dereferences ControlsCustomizations::Instance() while
    // connecting its buttons, so that instance has to exist by then.
    BuildControlsEditor(menu);

    Canvas& canvas = AddCanvas(nullptr, "Menu", theme::order::menu);
    Object& home = AddRect(canvas, "Home", {{0, 0}, {1, 1}, {0, 0.5f}, {}, {}}).object();
    Object& settings = BuildSettingsPanel(menu, canvas, home);
    Object& achievements = BuildAchievementsPage(menu, home);
    Object& online = BuildOnlineMenu(menu, canvas, home);
    FillHomePanel(menu, home, online, settings, achievements);
    // The achievements page has a canvas of its own, but is listed here with the rest so that it
    // can be switched in the same way.
    menu.menus = {home, online, settings, achievements};
    for (Object* panel : menu.menus) panel->SetActive(false);
}

}  // namespace corvadine::content
