#pragma once

#include <string>
#include <string_view>

// What the HUD tells a player who shoots at the wrong people, or takes the wrong car.
namespace corvadine {

/// "STOP shooting WHOM!", with the advice on a second line.
std::string StopShooting(std::string_view whom, std::string_view advice);
/// The advice that names a team's rightful targets in multiplayer.
std::string EnemiesOf(int team);

/// Shows the warning, and returns false for the rule that refuses the hit.
bool Refuse(const std::string& warning);

/// For somebody on the run in a police vehicle.
void ShowTrackingWarning(float seconds);

}  // namespace corvadine
