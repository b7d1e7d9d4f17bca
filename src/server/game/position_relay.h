#pragma once

#include "server/game/fleet.h"

namespace corvadine::server {

/// Gathers what the clients upload, and sends each of them everybody else's in one message at the same rate.
class PositionRelay {
public:
    PositionRelay(Roster& roster, Fleet& fleet) : roster(roster), fleet(fleet) {}

    void OnUpload(Player& player, const NetMsg_IdentitiesPosUpdate& upload);
    /// Tells a client where everybody is, as those who stand still upload nothing.
    void Introduce(Player& player);
    void Update(float elapsedSeconds);

private:
    void OnOwnRecord(Player& player, PlayerPositionInfo record);
    NetMsg_IdentitiesPosUpdate MergeFor(const Player& receiver) const;

    Roster& roster;
    Fleet& fleet;
    Interval interval{positionsUpdateRate};
    std::size_t relays = 0;
};

}  // namespace corvadine::server
