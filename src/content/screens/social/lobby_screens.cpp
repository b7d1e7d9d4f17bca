/*
 * Builds the lobby's canvas with its two screens, the choice of team and the choice of character,
 * over the 3D set made by `BuildLobbySet`. All three builders store what they make in one
 * `TeamLobby`, so that component must exist first. Both screens start inactive. A Join button
 * passes its team to `ShowCharacterSelect`, and the second screen's buttons change the character
 * or request the spawn.
 */
#include "content/screens/hud/hud_kit.h"
#include "content/screens/hud/pictures.h"
#include "content/screens/social/lobby_set.h"
#include "content/screens/social/social.h"
#include "net/model/ids.h"
#include "online/lobby/team_lobby.h"

namespace corvadine::content {
namespace {

constexpr Vec2 rowSize{251.5f, 21};
constexpr float cardMargin = 12;
// The width follows from the row: 251.5 + 24 = 275.5.
constexpr Vec2 cardSize{rowSize.x + 2 * cardMargin, 376};

// Makes a row without a parent, so the caller has to attach it. The function itself serves as the
// lobby's template for rows.
Object& NewPlayerRow() {
    Image& plate =
        AddImage(nullptr, "Player", Place::Around(Align::TopLeft, {}, rowSize), theme::BarShape(), theme::card);
    auto& row = plate.object().Add<LobbyPlayerInfoRow>();
    row.mainRect = plate.rect();
    // The name stops 58 units from the right edge, which leaves 50 for the level, and it is cut
    // rather than wrapped in a row this low.
    row.nameText =
        AddOutlinedLabel(plate, "Name", Place::Filling(8, 0, 58, 0), "", {.align = Align::Left, .wrap = false});
    row.levelText =
        AddLabel(plate, "Level", Place::Filling(8, 0, 8, 0), "", {.align = Align::Right, .sprites = HudSheet()});
    return plate.object();
}

void AddTeamCard(TeamLobby& lobby, int team) {
    const bool cops = team == copsTeam;
    TeamLobby::Side& side = cops ? lobby.cops : lobby.robbers;
    const Color color = cops ? theme::cop : theme::robber;
    // Puts the cards on either side of the middle, robbers left and cops right. Their centres are
    // 147.75 from it, so 20 units stay free between them.
    const Vec2 offset{(cops ? 1.f : -1.f) * (cardSize.x / 2 + 10), -22};
    Image& card = AddPanel(*lobby.teamSelect, cops ? "CopsCard" : "RobbersCard", Place::Centered(cardSize, offset));

    Image& standing =
        AddImage(card, "Standing", Place::TopBand(cardMargin, 58, cardMargin), theme::PanelShape(), paper);
    AddIcon(standing, cops ? Icon::PoliceBadge : Icon::RobberMask, Place::At(Align::Left, {12, 0}, {42, 42}), color);
    // Money takes the upper 30 units of the 58, after a gap of 3, and the level takes 21 below it.
    side.money =
        AddLabel(standing, "Money", Place::Filling(66, 25, 8, 3), "", {.size = theme::titleSize, .align = Align::Left});
    side.level = AddLabel(standing, "Level", Place::Filling(66, 5, 8, 32), "",
                          {.align = Align::Left, .sprites = HudSheet()}, ink);
    // The list starts 8 units below the standing and ends 4 above the Join button, whose top is at
    // 12 + 58 = 70. Rows belong in the view's content, so that is what the lobby keeps.
    side.listContainer = AddScrollView(card, "Players", Place::Filling(cardMargin, 78, cardMargin - 7, 74)).content;

    const ButtonParts join = AddButton(card, Place::BottomBand(cardMargin, 58, cardMargin), "Join");
    join.Calls(lobby, &TeamLobby::ShowCharacterSelect, team).caption->format.size = 32;
    join.caption->outlined = true;
    join.face.SetSprite(theme::PanelShape());
    // Three rims, each 0.8 further in, add up to one thicker outline.
    for (const float inset : {0.f, 0.8f, 1.6f})
        AddImage(join, "Rim", Place::Filling(inset), theme::RimShape(), color.Shaded(1.3f));
    side.joinImage = join.face;
    side.joinButton = join.button;
    side.joinText = join.caption;
}

void BuildTeamSelect(TeamLobby& lobby, Canvas& canvas) {
    // Must be set before the cards are added, since `AddTeamCard` hangs them on
    // `lobby.teamSelect`.
    lobby.teamSelect = Inactive(AddRect(canvas, "TeamSelect", Place::Filling()));
    AddOutlinedLabel(*lobby.teamSelect, "Title", Place::Centered({500, 40}, {0, 194}), "Choose your side",
                     {.size = 30});
    AddTeamCard(lobby, robbersTeam);
    AddTeamCard(lobby, copsTeam);
    lobby.playerInfoRowTemplate = NewPlayerRow;
}

/// The panel rises by its lower edge, so everything on it hangs from there.
void BuildCharacterSelect(TeamLobby& lobby, Canvas& canvas) {
    UiRect& panel = Inactive(AddRect(canvas, "CharacterSelect", Place::Filling()));
    lobby.characterSelect = panel;
    // `direction` both places the arrow, 150 units left or right of the middle, and is the step
    // given to `ChangeCharacter`.
    const auto arrow = [&](const char* name, Icon icon, int direction, Key key) {
        AddIconButton(panel, name, Place::At(Align::Bottom, {150.f * static_cast<float>(direction), 14}, {64, 52}),
                      icon)
            .WithKey(key)
            .Calls(lobby, &TeamLobby::ChangeCharacter, direction);
    };
    arrow("Previous", Icon::Left, -1, Key::Left);
    arrow("Next", Icon::Right, 1, Key::Right);
    AddButton(panel, Place::At(Align::Bottom, {0, 14}, {210, 52}), "Spawn", theme::confirm)
        .WithKey(Key::Enter)
        .Calls(lobby, &TeamLobby::RequestSpawn)
        .caption->format.size = theme::titleSize;
}

}  // namespace

void BuildTeamLobbyScene() {
    Canvas& canvas = AddCanvas(nullptr, "TeamLobby", hudOrder::panels);
    auto& lobby = canvas.object().Add<TeamLobby>();
    BuildLobbySet(lobby);
    BuildTeamSelect(lobby, canvas);
    BuildCharacterSelect(lobby, canvas);
}

}  // namespace corvadine::content
