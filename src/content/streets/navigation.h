#pragma once

#include "platform/navigation/nav_bake.h"

namespace corvadine::content {

/// The navigation mesh of the whole island and its interiors, with a gap at every door for the door's link to bridge.
/// The first call bakes it, and may come from any thread.
const NavBake& CityNavigation();

/// Adds the mesh, and the spots outside the shops where street cops wait.
void BuildNavigation();

}  // namespace corvadine::content
