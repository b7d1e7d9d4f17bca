#pragma once

namespace corvadine {

/// How a collider's surface grips and bounces.
struct PhysicsMaterial {
    /// How the values of two touching surfaces become one. Of two different rules the later in this list is used.
    enum class Mix { Average, Lower, Higher };

    float friction = 0.6f;
    /// The share of its speed that a body keeps in a bounce.
    float bounciness = 0;
    Mix frictionMix = Mix::Average;
    Mix bounceMix = Mix::Average;
};

}  // namespace corvadine
