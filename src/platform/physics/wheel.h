#pragma once

#include <optional>

#include "platform/physics/friction_curve.h"
#include "platform/physics/rigid_body.h"

namespace corvadine {

namespace detail {
class WheelSolver;
}

/// A sprung wheel with a tyre, carrying an equal share of the nearest RigidBody above it. Its object marks the hub of
/// the standing vehicle. It rolls on whatever its layer collides with, except dynamic bodies, and nothing hits it.
class Wheel final : public Component {
public:
    /// All zero in the air.
    struct GroundContact {
        Vec3 point;
        Vec3 normal;
        /// How much faster the tread runs than the road, as a share of the speed: -1 is locked, above 0 is wheelspin.
        float forwardSlip = 0;
        /// The sideways speed as a share of the forward speed.
        float sidewaysSlip = 0;
    };

    float radius = 0.34f;
    /// How far the hub can rise or drop from where it stands, in metres.
    float travel = 0.16f;
    /// How often the body would bounce in a second; higher is stiffer.
    float springHz = 1.6f;
    /// 1 settles without a bounce.
    float damping = 0.45f;
    /// Of the wheel and all that turns with it, in kg m2.
    float inertia = 2;
    FrictionCurve forwardFriction{.extremumSlip = 0.4f};
    FrictionCurve sidewaysFriction{.extremumSlip = 0.2f};

    /// Degrees to the right. Like the two torques it lasts until it is set again.
    float steerAngle = 0;
    /// Newton metres; the largest float locks the wheel.
    float brakeTorque = 0;
    /// Newton metres; negative drives backwards. Any but zero keeps the body awake.
    float motorTorque = 0;

    /// As of the last step.
    const GroundContact& Contact() const { return contact; }
    bool IsGrounded() const { return contact.normal != Vec3::zero; }
    /// Where the visible wheel belongs: on its spring, steered and spun.
    Pose WorldPose() const;

private:
    friend class detail::WheelSolver;

    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<RigidBody> body;
    GroundContact contact;
    /// How far the hub is above where it stands.
    float compression = 0;
    float spinRadiansPerSecond = 0;
    float spinDegrees = 0;
};

}  // namespace corvadine
