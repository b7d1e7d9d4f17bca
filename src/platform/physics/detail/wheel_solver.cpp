#include "platform/physics/detail/wheel_solver.h"

#include "platform/physics/detail/convert.h"
#include "platform/physics/detail/space.h"
#include "platform/physics/wheel.h"

namespace corvadine::detail {
namespace {

constexpr btScalar step = Time::step;
constexpr int solverPasses = 4;
/// How many times stiffer a spring becomes at the end of its travel.
constexpr btScalar bumpStopStiffness = 4;
/// As a share of the load. It is what stops a car that was left rolling.
constexpr btScalar rollingResistance = 0.02;
/// Slip is a share of the speed, which below this many metres per second would make it endless.
constexpr btScalar leastReferenceSpeed = 2;
/// A wheel without grip spins no faster than this beyond the car's speed, in metres per second, as an engine would not.
constexpr btScalar maxOverrun = 12;
/// A tyre does not stand on what is steeper than 60 degrees to it, or a car that leans at a wall would drive up it.
constexpr btScalar steepestGroundCosine = 0.5;

/// The spin after a step of the motor and of the road's `impulse` on the body, were there no brake.
btScalar UnbrakedSpin(const Wheel& wheel, btScalar spin, btScalar impulse) {
    return spin + (wheel.motorTorque * step - impulse * wheel.radius) / wheel.inertia;
}

/// The most spin that the brake takes away in a step.
btScalar BrakeReach(const Wheel& wheel, btScalar load) {
    return (wheel.brakeTorque + rollingResistance * load * wheel.radius) * step / wheel.inertia;
}

btScalar Braked(btScalar spin, btScalar reach) {
    return spin - btClamped(spin, -reach, reach);
}

}  // namespace

WheelSolver::WheelSolver(btRigidBody& body, std::span<Wheel* const> wheels) : body(body), wheels(wheels) {
    patches.reserve(wheels.size());
    for (Wheel* wheel : wheels) FindGround(*wheel, body.getMass() / static_cast<btScalar>(wheels.size()));
}

void WheelSolver::Carry() {
    for (const Patch& patch : patches) body.applyImpulse(patch.normal * patch.load * step, patch.arm);
}

void WheelSolver::Grip() {
    for (Patch& patch : patches) Prepare(patch);
    for (int pass = 0; pass < solverPasses; ++pass) {
        for (Patch& patch : patches) {
            SolveSideways(patch);
            SolveForward(patch);
        }
    }
    for (const Patch& patch : patches) Report(patch);

    for (Wheel* wheel : wheels) {
        btScalar spin = wheel->spinRadiansPerSecond;
        if (!wheel->IsGrounded()) spin = Braked(UnbrakedSpin(*wheel, spin, 0), BrakeReach(*wheel, body.getMass()));
        const btScalar maxSpin = (body.getLinearVelocity().length() + maxOverrun) / wheel->radius;
        wheel->spinRadiansPerSecond = static_cast<float>(btClamped(spin, -maxSpin, maxSpin));
        wheel->spinDegrees = Repeat(wheel->spinDegrees + Degrees(wheel->spinRadiansPerSecond) * Time::step, 360);
    }
}

void WheelSolver::FindGround(Wheel& wheel, btScalar sprungMass) {
    Space& space = Space::Current();
    const btVector3 up = ToBullet(wheel.transform().Up());
    const btVector3 top = ToBullet(wheel.position()) + up * wheel.radius;
    const auto ground = space.index.CastRay(
        top, {-up, 2 * wheel.radius + wheel.travel}, space.matrix.MaskFor(wheel.object().Layer()),
        [](const Fixture& fixture) { return !fixture.trigger && (!fixture.body || fixture.body->IsKinematic()); });
    if (!ground || ground->normal.dot(up) < steepestGroundCosine) {
        wheel.contact = {};
        wheel.compression = -wheel.travel;
        return;
    }

    const btScalar compression = 2 * wheel.radius - ground->distance;
    const btScalar squeeze = compression + bumpStopStiffness * std::max<btScalar>(0, compression - wheel.travel);
    const btVector3 arm = ground->point - body.getCenterOfMassPosition();
    const btScalar risingSpeed = body.getVelocityInLocalPoint(arm).dot(ground->normal);
    const btScalar stiffness = SIMD_2_PI * wheel.springHz;
    const btScalar lift = -Physics::gravity.y + stiffness * (stiffness * squeeze - 2 * wheel.damping * risingSpeed);

    wheel.compression = std::min(static_cast<float>(compression), wheel.travel);
    wheel.contact.point = FromBullet(ground->point);
    wheel.contact.normal = FromBullet(ground->normal);
    patches.push_back({&wheel, arm, ground->normal, sprungMass * std::max<btScalar>(0, lift)});
}

void WheelSolver::Prepare(Patch& patch) const {
    const Wheel& wheel = *patch.wheel;
    const btVector3 heading = ToBullet(wheel.transform().Rotation() * Quat::Yaw(wheel.steerAngle) * Vec3::forward);
    patch.sideways.direction = patch.normal.cross(heading).safeNormalize();
    patch.forward.direction = patch.sideways.direction.cross(patch.normal);
    patch.referenceSpeed = std::max(btFabs(SpeedAlong(patch, patch.forward)), leastReferenceSpeed);

    // The two directions draw on one grip, so a locked or spinning tyre also lets go sideways.
    const float strain = std::max(0.01f, std::hypot(wheel.contact.forwardSlip / wheel.forwardFriction.extremumSlip,
                                                    wheel.contact.sidewaysSlip / wheel.sidewaysFriction.extremumSlip));
    const auto prepare = [&](Axis& axis, const FrictionCurve& curve) {
        const float slip = strain * curve.extremumSlip;
        const btVector3 lever = patch.arm.cross(axis.direction);
        axis.yield = body.getInvMass() + lever.dot(body.getInvInertiaTensorWorld() * lever);
        axis.stiffness = curve.Grip(slip) / slip * patch.load * step / patch.referenceSpeed;
        axis.limit = curve.Grip(curve.extremumSlip) * patch.load * step;
    };
    prepare(patch.forward, wheel.forwardFriction);
    prepare(patch.sideways, wheel.sidewaysFriction);
}

void WheelSolver::SolveSideways(Patch& patch) {
    Axis& axis = patch.sideways;
    const btScalar speed = SpeedAlong(patch, axis) - axis.impulse * axis.yield;
    SetImpulse(patch, axis, -axis.stiffness * speed / (1 + axis.stiffness * axis.yield));
}

// The wheel is so much lighter than the car that tyre and brake are solved as one: first as if the brake held the wheel
// still and, if that takes more than the brake has, with the brake slipping.
void WheelSolver::SolveForward(Patch& patch) {
    const Wheel& wheel = *patch.wheel;
    Axis& axis = patch.forward;
    const btScalar speed = SpeedAlong(patch, axis) - axis.impulse * axis.yield;
    const btScalar spin = wheel.spinRadiansPerSecond;
    const btScalar reach = BrakeReach(wheel, patch.load);

    btScalar impulse = btClamped(-axis.stiffness * speed / (1 + axis.stiffness * axis.yield), -axis.limit, axis.limit);
    if (const btScalar toHold = UnbrakedSpin(wheel, spin, impulse); btFabs(toHold) > reach) {
        const btScalar treadSpeed = (UnbrakedSpin(wheel, spin, 0) - std::copysign(reach, toHold)) * wheel.radius;
        const btScalar yield = axis.yield + Square(wheel.radius) / wheel.inertia;
        impulse = axis.stiffness * (treadSpeed - speed) / (1 + axis.stiffness * yield);
    }
    SetImpulse(patch, axis, impulse);
    patch.spin = Braked(UnbrakedSpin(wheel, spin, axis.impulse), reach);
}

void WheelSolver::Report(const Patch& patch) const {
    Wheel& wheel = *patch.wheel;
    const btScalar overrun = patch.spin * wheel.radius - SpeedAlong(patch, patch.forward);
    wheel.spinRadiansPerSecond = static_cast<float>(patch.spin);
    wheel.contact.forwardSlip = static_cast<float>(overrun / patch.referenceSpeed);
    wheel.contact.sidewaysSlip = static_cast<float>(SpeedAlong(patch, patch.sideways) / patch.referenceSpeed);
}

btScalar WheelSolver::SpeedAlong(const Patch& patch, const Axis& axis) const {
    return body.getVelocityInLocalPoint(patch.arm).dot(axis.direction);
}

void WheelSolver::SetImpulse(const Patch& patch, Axis& axis, btScalar impulse) {
    impulse = btClamped(impulse, -axis.limit, axis.limit);
    body.applyImpulse(axis.direction * (impulse - std::exchange(axis.impulse, impulse)), patch.arm);
}

}  // namespace corvadine::detail
