#pragma once

namespace corvadine::content {

struct CityScene;

/// Adds every screen of the city but the touch controls. The player, his controls and his weapons must be there.
void BuildHud(const CityScene& city);

}  // namespace corvadine::content
