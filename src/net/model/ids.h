#pragma once

namespace corvadine {

/// Players are named by connection ids 1 to `maxPlayers`. Id 0 is nobody, or the sender in an upload about himself.
constexpr int maxPlayers = 24;
/// Network vehicles are named by their slots, 0 to `maxVehicles` - 1.
constexpr int maxVehicles = 100;
/// Heist sites are named 0 to `heistSiteCount` - 1.
constexpr int heistSiteCount = 10;
/// The sites from here on are police stations, which robbers raid and cops have no job at.
constexpr int firstPoliceStation = 8;
constexpr int maxCrewMembers = 5;

/// Teams as they travel and as the progression is keyed.
constexpr int noTeam = -1;
constexpr int robbersTeam = 0;
constexpr int copsTeam = 1;

constexpr bool IsPlayerId(int id) {
    return id >= 1 && id <= maxPlayers;
}
constexpr bool IsPlayerIdOrNobody(int id) {
    return id >= 0 && id <= maxPlayers;
}
constexpr bool IsVehicleId(int id) {
    return id >= 0 && id < maxVehicles;
}
constexpr bool IsTeam(int team) {
    return team == robbersTeam || team == copsTeam;
}

}  // namespace corvadine
