#pragma once

#include "platform/navigation/nav_geometry.h"

#include <memory>

namespace corvadine {

/// A finished bake. It never changes, so any number of engine runs can share it.
struct BakedNavMesh;

using NavBake = std::shared_ptr<const BakedNavMesh>;

/// Spreads the work over the worker threads and returns when it is done, so it belongs in a scene's preparation.
NavBake BakeNavMesh(const NavGeometry& geometry);

}  // namespace corvadine
