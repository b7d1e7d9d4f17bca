#pragma once

#include "platform/scene/object.h"

namespace corvadine {

/// Two solid things have begun or ceased to touch, at least one of them a dynamic body. Each is told on its body's
/// object, or without a body on its collider's. Switching either off raises no exit.
struct Collision {
    /// The other's body's object, or else its collider's.
    Ref<Object> other;
    /// Of the other as seen from this one, before the impact slowed them.
    Vec3 relativeVelocity;
    Vec3 point;
    /// From the other towards this one: up, for something landing on the ground.
    Vec3 normal;
};

}  // namespace corvadine
