#pragma once

#include "platform/math/vec3.h"

namespace corvadine {

/// How the height of the sun colours the world.
struct Daylight {
    /// White by day, golden at sunset, then mauve, and a dim blue at night.
    Vec3 tint;
    /// The direct light, which reddens and is gone soon after sunset.
    Vec3 sunColor;
    /// The sky overhead, as glass and water mirror it.
    Vec3 zenith;
    /// Multiplies the fog and the clouds.
    Vec3 haze;
};

/// `sunHeight` is the y of the unit vector towards the sun.
Daylight DaylightAt(float sunHeight);

}  // namespace corvadine
