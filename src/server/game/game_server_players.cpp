#include "server/game/game_server.h"

namespace corvadine::server {
namespace {

MPPlayerInfo NoChanges(int id) {
    MPPlayerInfo changes(id);
    changes.MarkAsUnchanged();
    return changes;
}

/// What is left of a client's changes to his own information once all that is not his to set has been taken out. His
/// name is his account's, which only the web API changes.
MPPlayerInfo Permitted(const Player& player, const MPPlayerInfo& asked) {
    MPPlayerInfo changes = NoChanges(player.id);
    if (asked.character >= -1) changes.character = asked.character;
    changes.levelBadges = asked.levelBadges;

    const int team = IsTeam(asked.playerTeam) || asked.playerTeam == noTeam ? asked.playerTeam : player.Team();
    if (team != player.Team()) changes.playerTeam = team;
    // Nobody is in the city without a team, or stays in it while he changes sides.
    const bool wantsIn = MPPlayerInfo::IsChanged(asked.isSpawned) ? asked.isSpawned == 1 : player.IsSpawned();
    const bool spawned = wantsIn && IsTeam(team) && (team == player.Team() || !player.IsSpawned());
    if (spawned != player.IsSpawned()) changes.isSpawned = spawned;
    return changes;
}

}  // namespace

void GameServer::Register(Transport::Connection connection, const std::string& uid) {
    std::optional<Account> account = accounts.Find(uid);
    if (!account) {
        const NetMsg_ServerMessage refusal{ServerCommand::Disconnect, DisconnectKind::UnknownAccount};
        transport->Send(connection, NetChannel::ReliableInOrderPlayers, refusal.CustomSerialize());
        return;
    }
    // An account plays once. Its earlier connection may well be that of a game which has crashed.
    MPPlayerStats stats = account->Stats();
    if (Player* earlier = roster.FindByAccount(account->id)) {
        stats = earlier->inventory.Stats();
        Kick(*earlier, DisconnectKind::UnknownAccount);
    }

    Player* player = roster.Add(connection, account->id, stats);
    if (!player) return transport->Disconnect(connection);
    lingering.erase(connection);
    transport->Trust(connection);
    player->info.playerName = account->DisplayName();
    player->info.playerLevel = player->inventory.Level();

    const ServerInfo server{.currentTime = HourOfDay(),
                            .msTimestamp = roster.UnixTime(),
                            .allowRewardedAds = true,
                            .playerMoveType = ServerInfo::MoveRigidBody};
    roster.Send(*player, NetMsg_ServerInfo{player->id, account->id, server});
    MPPlayerInfo ownLevel = NoChanges(player->id);
    ownLevel.playerLevel = player->info.playerLevel;
    roster.Send(*player, NetMsg_PlayerInfo{ownLevel});
    for (Player* other : roster.All()) {
        if (other == player) continue;
        Introduce(*player, *other);
        Introduce(*other, *player);
    }
}

void GameServer::Introduce(Player& to, const Player& player) {
    NetMsg_PlayerInfo introduction{player.info};
    introduction.playerInfo.playerWanted = CeilToInt(player.wantedLeft);
    introduction.isFriend =
        accounts.AreFriends(to.accountId, player.accountId) ? FriendState::Friends : FriendState::None;
    roster.Send(to, introduction);
}

void GameServer::OnPlayerInfo(Player& player, MPPlayerInfo changes) {
    changes = Permitted(player, changes);
    if (changes == NoChanges(player.id)) return;
    if (changes.isSpawned == 0) LeaveCity(player);
    player.info.Apply(changes);
    player.inventory.SelectTeam(player.Team());
    roster.Broadcast(NetMsg_PlayerInfo{changes}, &player);

    UpdateLevel(player);
    if (IsTeam(player.Team()) && !player.cityLoaded) ShowCity(player);
    if (changes.isSpawned == 1) health.Restore(player, fullHealth, fullArmour);
}

void GameServer::ShowCity(Player& player) {
    player.cityLoaded = true;
    fleet.Introduce(player);
    positions.Introduce(player);
    health.Describe(player, roster.All());
    heists.Introduce(player);
}

/// His level is that of the team that he is on.
void GameServer::UpdateLevel(Player& player) {
    MPPlayerInfo changes = NoChanges(player.id);
    changes.playerLevel = player.inventory.Level();
    if (changes.playerLevel == player.info.playerLevel) return;
    player.info.Apply(changes);
    roster.Broadcast(NetMsg_PlayerInfo{changes});
}

/// He has died for good, is changing sides or is leaving the server.
void GameServer::LeaveCity(Player& player) {
    gunfire.EndBurst(player);
    fuelStations.Release(player);
    fleet.Release(player);
    firstAid.Release(player);
    health.Release(player);
    heists.Release(player);
}

void GameServer::Kick(Player& player, int kind) {
    roster.Tell(player, ServerCommand::Disconnect, kind);
    Drop(player);
}

void GameServer::Drop(Player& player) {
    LeaveCity(player);
    grenades.Release(player);
    Save(player);
    lingering[player.connection] = lingerSeconds;
    const int id = player.id;
    roster.Remove(player);
    roster.TellAll(ServerCommand::PlayerLeft, 0, id);
}

}  // namespace corvadine::server
