/*
 * Enters the wheel in the list of the body above it while enabled, and places the visible wheel
 * from its compression, spin and steering.
 */
#include "platform/physics/wheel.h"

#include "platform/physics/detail/body.h"

namespace corvadine {

Pose Wheel::WorldPose() const {
    // The offset is in the hub's own frame, so a compression of 0.1 raises the wheel 0.1 metres
    // along the vehicle's up, even on a slope.
    return transform().WorldPose() * Pose{Vec3::up * compression, Quat::Euler(spinDegrees, steerAngle, 0)};
}

void Wheel::Validate(Wiring& wiring) const {
    wiring.Require(object().GetInParents<RigidBody>(), "a rigid body");
}

void Wheel::OnEnable() {
    contact = {};
    compression = spinRadiansPerSecond = 0;
    body = object().GetInParents<RigidBody>();
    if (body) detail::Body::Of(*body).wheels.push_back(this);
}

void Wheel::OnDisable() {
    if (body) std::erase(detail::Body::Of(*body).wheels, this);
}

}  // namespace corvadine
