/*
 * Takes the player from an account to the city of a test server that runs in the same process. The
 * account has to exist on the server and in the local store first, then comes the login and the
 * connection, and the lobby that results is what a spawn needs. As the server is stepped along
 * with the frames, the waits here move both sides forward.
 */
#include "support/play_online.h"

#include "core/game_controller.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "net/sync/mp_character_identity.h"
#include "online/lobby/team_lobby.h"
#include "platform/services/shell.h"
#include "player/player_position.h"

namespace corvadine {

PlayOnline::PlayOnline() {
    settings.webApi = server.WebApi();
    // The step is fixed and not measured: at a cap of 50 frames the server moves on by 0.02
    // seconds before each one.
    beforeEachFrame.emplace_back([this] { server.Update(1.f / static_cast<float>(Shell::FrameCap())); });
}

void PlayOnline::HaveAccount(const std::string& name, const TestServer::Arrange& arrange) {
    const TestServer::Login login = server.AddAccount(name, arrange);
    // The uid and the id must be those the server has just handed out, or the login would not
    // match its account.
    KeyValueStore::SetText("multiplayer_uid", login.uid);
    KeyValueStore::SetInt("multiplayer_id", login.accountId);
    KeyValueStore::SetText("multiplayer_name", name);
}

void PlayOnline::EnterLobby(std::optional<int> port) {
    if (!GameController::Instance()) OpenMenu();
    PlayerData::Instance()->LoginToMultiplayer(nullptr);
    WaitUntil("the login", [] { return PlayerData::Instance()->MultiplayerLoggedIn(); });
    Client().ConnectToServer(server.settings.address, port.value_or(server.GamePort()), server.settings.name);
    // SpawnAs uses the lobby without a check, so it has to be there before this returns.
    WaitUntil("the lobby", [] { return Client().teamLobby; });
}

void PlayOnline::SpawnAs(int team, std::optional<plan::Spot> where, int character) {
    TeamLobby& lobby = *Client().teamLobby;
    lobby.ShowCharacterSelect(team);
    // Characters are reached by stepping on from the one shown first: 0 keeps that one, 2 steps
    // twice.
    for (int step = 0; step < character; ++step) lobby.ChangeCharacter(1);
    // The spot is on the ground but the spawn takes the body's centre, hence the lift, with five
    // centimetres to spare. It must be set before the spawn is requested.
    if (where) Game().SetNextSpawn(where->Offset(0, PlayerPosition::centreHeight + 0.05f, 0), {0, where->yaw, 0});
    lobby.RequestSpawn();
    WaitForControl();
    RunFor(0.5f);
}

void PlayOnline::JoinAs(const std::string& name, int team, std::optional<plan::Spot> where,
                        const TestServer::Arrange& arrange) {
    HaveAccount(name, arrange);
    EnterLobby();
    SpawnAs(team, where);
}

Peer& PlayOnline::Meet(const std::string& name, int team, plan::Spot where, const TestServer::Arrange& arrange,
                       int character) {
    Peer& peer = server.Join(name, team, where, arrange, character);
    if (!Multiplayer::Instance() || !Multiplayer::Instance()->isSpawned) return peer;
    WaitUntil("his avatar", [&] {
        // The record can be there before its avatar is, so the pointer is checked before its
        // position is read.
        const MPCharacterIdentity* avatar = RecordOf(peer).controlledCharacter;
        return avatar && Distance(avatar->position(), where.position) < 0.1f;
    });
    // The avatars take turns at being streamed in, and then ask the server how their players are.
    RunFor(0.6f);
    return peer;
}

void PlayOnline::OpenPlayersList() {
    Tap("MiniMap");
    Tap("Players List");
}

void PlayOnline::OpenCardOf(const std::string& name) {
    OpenPlayersList();
    Tap("PlayersList/" + name);
}

MPPlayerStats PlayOnline::StoredStats() {
    return server.StatsOf(PlayerData::Instance()->GetMultiplayerUId());
}

MPPlayerStats& PlayOnline::MyStats() {
    return PlayerData::Instance()->multiplayerStats;
}

}  // namespace corvadine
