#pragma once

#include "platform/scene/component.h"

/// How the safes and cash registers open, in both modes. Each routine ends if its prop streams out.
namespace corvadine {

class RigidBody;

/// The world yaws of a safe door, which turns on its hinge from the one down to the other.
struct SafeSwing {
    float closedYaw, openYaw;
};
constexpr SafeSwing betCenterSwing{180, 80};
constexpr SafeSwing jewelryStoreSwing{0, 280};
/// Euler degrees a second.
constexpr Vec3 defaultSafeDoorOpenSpeed{0, -50, 0};

/// Where the Jewelry Store's drill is laid down once its safe is open: a world position and Euler angles.
constexpr Vec3 drillAsidePosition{29.704f, 3.257f, 717.285f};
constexpr Vec3 drillAsideRotation{-90, 0, 50};

/// The door stops colliding, so that it cannot shove the robber who stands before it.
Routine OpenSafeDoor(Ref<RigidBody> safeDoor, SafeSwing swing, Vec3 speed);
void ShutSafeDoor(RigidBody& safeDoor, SafeSwing swing);

/// Slides a drawer out along its parent's -z from its closed local position.
Routine OpenDrawer(Ref<Object> drawer, Vec3 closedPosition);

}  // namespace corvadine
