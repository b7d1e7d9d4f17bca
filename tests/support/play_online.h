#pragma once

#include "net/client/mp_client.h"
#include "support/online/test_server.h"
#include "support/play.h"

namespace corvadine {

class MPCharacterIdentity;

/// The real game with a server to play on. The server and its peers run on the game's clock, before every frame.
///
///     JoinAs("Bob", Cop, street);
///     Peer& ann = Meet("Ann", Robber, {street.Offset(0, 0, 8), plan::south});
///     ann.Say("hi");
///     WaitForText("Ann: hi");
class PlayOnline : public Play {
protected:
    PlayOnline();

    /// Gives this device an account, as if it had played before. Call it before the menu is opened.
    void HaveAccount(const std::string& name, const TestServer::Arrange& arrange = {});
    /// Logs in and connects, from the menu if that is open already. Returns when the teams can be chosen.
    /// He takes the server's own port unless he is given another.
    void EnterLobby(std::optional<int> port = {});
    /// From the lobby. Returns once he has control, and the server knows where he is.
    void SpawnAs(int team, std::optional<plan::Spot> where = {}, int character = 0);
    /// All three.
    void JoinAs(const std::string& name, int team, std::optional<plan::Spot> where = {},
                const TestServer::Arrange& arrange = {});

    /// Another player joins. Returns once the local player, if he is in the city, has him in place.
    Peer& Meet(const std::string& name, int team, plan::Spot where, const TestServer::Arrange& arrange = {},
               int character = 0);

    /// These two lead from the game, by way of the big map.
    void OpenPlayersList();
    void OpenCardOf(const std::string& name);

    static MPClient& Client() { return *MPClient::Instance(); }
    static int MyId() { return Client().myPlayerId; }
    static MPPlayerData& RecordOf(const Peer& peer) { return Client().playersList.Player(peer.id); }
    static MPCharacterIdentity& AvatarOf(const Peer& peer) { return *RecordOf(peer).controlledCharacter; }
    /// What the server has stored of the local player, and the client's own copy.
    MPPlayerStats StoredStats();
    static MPPlayerStats& MyStats();

    TemporaryFolder serverDir;
    TestServer server{serverDir.Path()};
};

}  // namespace corvadine
