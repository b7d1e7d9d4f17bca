#pragma once

#include "core/layers.h"
#include "platform/physics/collision_matrix.h"

namespace corvadine::content {

/// Which layers touch which. Zones, doorways and other triggers that wait for a visitor are on IgnoreRaycast.
constexpr CollisionMatrix CollisionRules() {
    using namespace Layer;
    constexpr LayerMask scenery = MaskOf(Default, Terrain, InteriorCollider, IgnoreExplosionRaycast, IgnoreRaycast);

    CollisionMatrix rules;
    rules.Confine(Water, 0);
    rules.Confine(CameraObstacle, 0);
    rules.Confine(Layer::PlayerPosition, MaskOf(IgnoreRaycast));
    rules.Confine(Vehicle, MaskOf(Character, IgnoreRaycast));
    rules.Confine(WheelCollider, scenery);
    // People never stop a car: its body passes through them, and the collider that follows it shoves them aside.
    rules.Confine(VehicleCollider, scenery | MaskOf(VehicleCollider));
    rules.Confine(VehicleColliderFC, MaskOf(Character, Layer::Ragdoll));
    rules.Confine(VehiclePushCollider, MaskOf(Character, Layer::Ragdoll));
    rules.Confine(Layer::Ragdoll, scenery | MaskOf(VehicleColliderFC, VehiclePushCollider));
    return rules;
}

}  // namespace corvadine::content
