#pragma once

namespace corvadine::content {

struct CityScene;

/// The player's body with its head and cameras, and the proxy that stands for him, wired to the city's manager and
/// controller. Touch controls and weapons are added by their own builders.
void BuildPlayer(const CityScene& city);

}  // namespace corvadine::content
