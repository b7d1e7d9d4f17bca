#pragma once

#include "server/game/roster.h"

// Who is wanted, and what that and the place allow the two teams to do to each other.

namespace corvadine::server {

/// Seconds of being wanted for each offence outside a robbery.
struct WantedFor {
    static constexpr float stealingFuel = 60;
    static constexpr float takingPoliceVehicle = 60;
    static constexpr float hurtingCop = 60;
    static constexpr float killingCop = 120;
};

/// Makes a robber wanted for at least this long.
void MakeWanted(Roster& roster, Player& robber, float seconds);
void ClearWanted(Roster& roster, Player& player);

bool InHighRiskArea(Vec3 place);
/// The site id of the police station that holds a place.
std::optional<int> PoliceStationAt(Vec3 place);

}  // namespace corvadine::server
