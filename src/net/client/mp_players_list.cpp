/*
 * Scans and refills the fixed table of player slots, where the `connected` flag decides whether a
 * record counts.
 */
#include "net/client/mp_players_list.h"

namespace corvadine {

std::vector<int> MPPlayersList::ConnectedIds() const {
    std::vector<int> ids;
    // Id 0 is nobody, so the ids start at 1 and include `Count()` itself.
    for (int cid = 1; cid <= Count(); ++cid) {
        if (IsConnected(cid)) ids.push_back(cid);
    }
    return ids;
}

int MPPlayersList::CountOnTeam(int team) const {
    return static_cast<int>(std::ranges::count_if(players, [team](const MPPlayerData& player) {
        return player.connected && player.mpPlayerInfo.playerTeam == team;
    }));
}

int MPPlayersList::TotalWantedPlayers() const {
    return static_cast<int>(std::ranges::count_if(
        players, [](const MPPlayerData& player) { return player.connected && player.GetWantedTime() > 0; }));
}

void MPPlayersList::AddPlayer(int connId) {
    // The empty record drops the last holder's history, wanted time and avatar reference. An id
    // outside the table throws.
    MPPlayerData& player = Player(connId) = {};
    player.connected = true;
    player.mpPlayerInfo.connId = connId;
}

}  // namespace corvadine
