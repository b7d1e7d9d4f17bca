#pragma once

#include "platform/math/vec3.h"

namespace corvadine {

/// The ground round a multiplayer heist site, where robbers may shoot cops and wanted time stands still.
struct HighRiskArea {
    Vec3 position;
    /// The radius.
    float size = 0;
    /// It is shown on the map, which it is while the player is near.
    bool active = false;

    bool InArea(Vec3 point) const { return SqrDistance(point, position) < Square(size); }
};

}  // namespace corvadine
