#pragma once

#include <memory>

#include "platform/physics/rigid_body.h"

class btTypedConstraint;

namespace corvadine {

/// Hangs the RigidBody of its object from another, as a limb hangs from a trunk. The pivot is this object's origin. The
/// two bodies pass through each other.
class Joint final : public Component {
public:
    Joint();
    ~Joint() override;

    /// Takes the way in which the two objects stand now as the joint's zero. From there this one may turn between the
    /// two sets of degrees about its own x, y and z, with the signs of Euler angles; y stays within 80 either way.
    /// A knee is `Connect(thigh, {0, 0, 0}, {130, 0, 0})`.
    void Connect(RigidBody& parent, Vec3 minDegrees, Vec3 maxDegrees);

private:
    friend class Physics;

    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override;
    /// Joins the bodies whenever both have come into the simulation.
    void Engage();

    Ref<RigidBody> own;
    Ref<RigidBody> parent;
    Pose zeroInParent;
    Vec3 minDegrees, maxDegrees;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace corvadine
