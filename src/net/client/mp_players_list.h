#pragma once

#include <array>

#include "net/client/mp_player_data.h"
#include "net/model/ids.h"

namespace corvadine {

/// The server's players by connection id, 1 to `Count()`.
class MPPlayersList {
public:
    static constexpr int Count() { return maxPlayers; }

    /// A free slot holds an empty record, and so does id 0.
    MPPlayerData& Player(int cid) { return players.at(cid); }
    const MPPlayerData& Player(int cid) const { return players.at(cid); }
    /// Takes any number.
    bool IsConnected(int cid) const { return IsPlayerId(cid) && players[cid].connected; }
    /// Null unless he is connected.
    const MPPlayerInfo* PlayerInfo(int cid) const { return IsConnected(cid) ? &players[cid].mpPlayerInfo : nullptr; }
    /// Zero unless he is connected.
    Vec3 GetPlayerPosition(int cid) const {
        return IsConnected(cid) ? players[cid].CurrentPosition().position : Vec3{};
    }
    /// In rising order.
    std::vector<int> ConnectedIds() const;
    int CountOnTeam(int team) const;
    int TotalWantedPlayers() const;

    /// Replaces whatever the slot held.
    void AddPlayer(int connId);
    void RemovePlayer(int cid) { Player(cid) = {}; }
    void ClearAll() { players.fill({}); }

private:
    std::array<MPPlayerData, maxPlayers + 1> players;
};

}  // namespace corvadine
