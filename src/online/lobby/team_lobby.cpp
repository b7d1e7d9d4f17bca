/*
 * Runs the lobby from the moment the city has loaded until the player spawns.
 * `OpenWhenCityIsReady` registers the lobby with the client, fills the lists and shows the team
 * panel; choosing a team leads to the character panel, and `RequestSpawn` unloads the scene. The
 * choice is kept in the game controller's `tmpTeam` and `tmpCharacter`, which
 * `ShowCharacterSelect` must set before `ChangeCharacter` can use them. `UpdatePlayersLists` can
 * run again at any time after the opening to refresh the lists and the join buttons.
 */
#include "online/lobby/team_lobby.h"

#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "core/scene_names.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "net/model/levels.h"
#include "online/social/player_texts.h"
#include "platform/base/lists.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_dispatcher.h"
#include "world/streaming/scene_streamer.h"

namespace corvadine {
namespace {

constexpr float openingDelaySeconds = 1;
constexpr float musicVolume = 0.6f;
constexpr float teamPanelPopSeconds = 1 / 1.2f;
constexpr float glideSeconds = 2;
/// How far below its place the character panel's lower edge starts.
constexpr float characterPanelDrop = 300;

constexpr int fullTeam = 12;
/// A team that is ahead by more players than this cannot be joined.
constexpr int greatestLead = 3;

constexpr Vec2 firstRow{125.75f, -15};
constexpr float rowPitch = 23;
constexpr float listPadding = 3.5f;

constexpr Color fullButtonColor = Color::Bytes(48, 48, 48, 96);
constexpr Color robbersButtonColor = Color::Bytes(34, 14, 14, 196);
constexpr Color copsButtonColor = Color::Bytes(8, 28, 60, 196);
constexpr Color copsCaptionColor = Color::Bytes(39, 84, 168);

// Moves the lower edge alone; the left, right and upper edges stay, so the panel stretches and
// does not slide.
void SetLowerEdge(UiRect& panel, float y) {
    panel.SetOffsets({panel.OffsetMin().x, y}, panel.OffsetMax());
}

}  // namespace

void LobbyPlayerInfoRow::UpdateInfo(const MPPlayerData& player) {
    nameText->SetText(NameOf(player));
    nameText->SetColor(player.playerColor);
    levelText->SetText(RankOf(player));
}

void TeamLobby::Validate(Wiring& wiring) const {
    wiring.Require(camera && teamSelect && characterSelect && playerInfoRowTemplate, "the camera or a panel");
    for (const Side* side : {&robbers, &cops}) {
        wiring.Require(
            side->money && side->level && side->joinImage && side->joinButton && side->joinText && side->listContainer,
            "a widget of a team");
        // `ShowCharacterSelect` takes the first model and `ChangeCharacter` divides by their
        // number, so neither can work with an empty list.
        wiring.RequireAtLeast(side->models, 1, "models");
    }
}

void TeamLobby::Start() {
    Run(OpenWhenCityIsReady());
}

void TeamLobby::OnDisable() {
    // Takes back the pointer that `OpenWhenCityIsReady` set, unless the client has gone first.
    if (MPClient* client = MPClient::Instance()) client->teamLobby = nullptr;
}

TeamLobby::Side& TeamLobby::SideOf(int team) {
    // Any value other than `copsTeam` gives the robbers' side.
    return team == copsTeam ? cops : robbers;
}

Routine TeamLobby::OpenWhenCityIsReady() {
    co_await Seconds(openingDelaySeconds);
    // The streamer may not exist yet, so its presence is tested each time before its state.
    co_await Until([] { return SceneStreamer::Instance() && SceneStreamer::Instance()->IsReady(); });

    // Nothing below waits, so the lists and buttons are filled in before the loading screen gives
    // way to a frame of the lobby.
    MPClient& client = *MPClient::Instance();
    client.teamLobby = this;
    UpdatePlayersLists();
    if (client.serverInfo) GameManager::Instance()->SyncWithServerSettings(*client.serverInfo);
    GameController& app = *GameController::Instance();
    app.HideLoadingScreen();
    // A change of team has taken the touches away along with control.
    app.uiEventSystem->SetEnabled(true);
    // Both branches end at the same volume: music that is already playing is turned down and not
    // started afresh.
    if (app.PlayingMusic()) {
        app.ReduceMainMenuMusic(musicVolume);
    } else {
        app.PlayAudio(GameController::AudioTypes::MainMenu, musicVolume);
    }
    ShowTeamSelect();
}

void TeamLobby::ShowTeamSelect() {
    ShowStanding(robbersTeam);
    ShowStanding(copsTeam);
    camera->transform().SetLocalPose(teamChoiceView.position, teamChoiceView.rotation);
    SetShown(*characterSelect, false);
    SetShown(*teamSelect, true);
    Run(PopIn(teamSelect, teamPanelPopSeconds));
}

void TeamLobby::ShowStanding(int team) {
    const MPPlayerStats& stats = PlayerData::Instance()->multiplayerStats;
    const GameManager& game = *GameManager::Instance();
    SideOf(team).money->SetText(Colored(Dollars(stats.Money(team)), team == copsTeam ? game.copBlue : game.robberRed));
    // The level is worked out from the kills with this team, so the two teams can show different
    // levels for the same player.
    SideOf(team).level->SetText(fmt::format("Level: {} {}  Kills: {}",
                                            MPClient::LevelBadgesSprites(MPClient::LevelBadges(team)),
                                            GetLevelFromKills(stats.Kills(team)), stats.Kills(team)));
}

void TeamLobby::UpdatePlayersLists() {
    // Both teams are counted before either button is set, because each button depends on the size
    // of both.
    const int robberCount = ListPlayers(robbersTeam);
    const int copCount = ListPlayers(copsTeam);
    UpdateJoinButton(robbersTeam, robberCount, copCount);
    UpdateJoinButton(copsTeam, copCount, robberCount);
}

int TeamLobby::ListPlayers(int team) {
    Side& side = SideOf(team);
    // Rows are hidden and used again, never destroyed. With four rows from an earlier call and
    // five players now, only the fifth player needs a new one.
    for (const LobbyPlayerInfoRow* row : side.rows) SetShown(*row, false);
    int listed = 0;
    for (const int id : MPClient::Instance()->playersList.ConnectedIds()) {
        if (PlayerOf(id).mpPlayerInfo.playerTeam != team) continue;
        if (listed == Count(side.rows))
            side.rows.emplace_back(
                Instantiate(playerInfoRowTemplate, &side.listContainer->object()).Get<LobbyPlayerInfoRow>());
        LobbyPlayerInfoRow& row = *side.rows[listed];
        // Rows run downwards at a fixed pitch: the third, with `listed` at 2, sits at -15 - 2 * 23
        // = -61.
        row.mainRect->SetAnchoredPosition(firstRow - Vec2{0, rowPitch * static_cast<float>(listed)});
        row.UpdateInfo(PlayerOf(id));
        SetShown(row, true);
        ++listed;
    }
    // The container grows with its rows, so three players give 3 * 23 + 3.5 = 72.5. An empty list
    // keeps just the padding.
    side.listContainer->SetHeight(rowPitch * static_cast<float>(listed) + listPadding);
    return listed;
}

void TeamLobby::UpdateJoinButton(int team, int members, int opponents) {
    const Side& side = SideOf(team);
    // Sets the caption and both colours together, so that a button which opens or closes again
    // keeps nothing of its former look.
    const auto dress = [&](const char* caption, Color captionColor, Color faceColor) {
        side.joinText->SetText(caption);
        side.joinText->SetColor(captionColor);
        side.joinImage->SetColor(faceColor);
    };
    // Against 3 opponents a team of 6 is still open, since 6 is not more than 3 + 3, but a team of
    // 7 is closed until the other side grows.
    const bool full = members == fullTeam || members > opponents + greatestLead;
    side.joinButton->SetInteractable(!full);
    if (full) {
        dress("FULL", Color::grey, fullButtonColor);
    } else if (team == copsTeam) {
        dress("COPS", copsCaptionColor, copsButtonColor);
    } else {
        dress("ROBBERS", GameManager::Instance()->robberRed, robbersButtonColor);
    }
}

void TeamLobby::ShowCharacterSelect(int team) {
    GameController& app = *GameController::Instance();
    app.tmpTeam = team;
    MPClient::Instance()->UpdateMyPlayerInfo();
    // Character 0 is the front model switched on below. The number and the visible model must stay
    // in step, because `ChangeCharacter` hides whichever model the number names.
    app.tmpCharacter = 0;
    SetShown(*teamSelect, false);
    SetShown(*characterSelect, true);
    SideOf(team).models.front()->SetActive(true);
    Run(GlideToCharacter(team));
}

Routine TeamLobby::GlideToCharacter(int team) {
    const Pose from = SideOf(team).glideStart, to = SideOf(team).glideEnd;
    // The first step is taken at once and each later one a frame apart. Progress follows elapsed
    // time and not the frame count, so a frame of 0.02 seconds adds 0.01 and the glide lasts about
    // two seconds at any frame rate.
    for (float share = 0; share < 1; co_await NextFrame()) {
        // The clamp makes the last step land exactly on the end pose, with the panel's edge at 0,
        // however long the frame was.
        share = Clamp01(share + Time::Delta() / glideSeconds);
        SetLowerEdge(*characterSelect, Lerp(-characterPanelDrop, 0, share));
        camera->transform().SetLocalPose(Lerp(from.position, to.position, share),
                                         Slerp(from.rotation, to.rotation, share));
    }
}

void TeamLobby::ChangeCharacter(int direction) {
    GameController& app = *GameController::Instance();
    const std::vector<Ref<Object>>& models = SideOf(app.tmpTeam).models;
    // `at` throws if the number is not one of this team's models.
    models.at(app.tmpCharacter)->SetActive(false);
    // Adding the number of models keeps the remainder from going negative. With four models, going
    // back from 0 gives (0 - 1 + 4) % 4 = 3, and going on from 3 gives 8 % 4 = 0.
    app.tmpCharacter = (app.tmpCharacter + direction + Count(models)) % Count(models);
    models[app.tmpCharacter]->SetActive(true);
}

void TeamLobby::RequestSpawn() {
    MPClient& client = *MPClient::Instance();
    // Without a connection nothing changes and the character panel stays up, so the player can tap
    // again.
    if (!client.IsConnected()) return;
    // The scene takes a moment to go, in which a second tap would spawn him again.
    SetShown(*characterSelect, false);
    client.UpdateMyPlayerInfo();
    GameManager::Instance()->SetupPlayer();
    Scenes::UnloadAsync(SceneName::TeamLobby);
}

}  // namespace corvadine
