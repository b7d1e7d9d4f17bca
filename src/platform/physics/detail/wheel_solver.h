#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>
#include <vector>

namespace corvadine {
class Wheel;
struct FrictionCurve;
}  // namespace corvadine

namespace corvadine::detail {

/// One step of all the wheels of a body.
///
/// At low speed a tyre is far too stiff to be stepped forward from its last slip. So the friction curve only gives the
/// tyre's stiffness for this step, and the impulses are solved for the slip that is left after they have acted.
class WheelSolver {
public:
    /// Finds the ground and the springs' loads. The body has not been accelerated yet.
    WheelSolver(btRigidBody& body, std::span<Wheel* const> wheels);

    /// Lets the springs push.
    void Carry();
    /// Lets the tyres pull and hold, as the last thing before the contacts are solved.
    void Grip();

private:
    /// A direction on the ground in which a tyre grips.
    struct Axis {
        btVector3 direction;
        /// The speed that a unit of impulse gives the body there.
        btScalar yield = 0;
        /// Impulse for each metre per second of slip.
        btScalar stiffness = 0;
        btScalar limit = 0;
        btScalar impulse = 0;
    };

    /// A tyre on the ground.
    struct Patch {
        Wheel* wheel;
        /// From the centre of mass.
        btVector3 arm;
        btVector3 normal;
        btScalar load;
        Axis forward{}, sideways{};
        /// What a slip of 1 is, in metres per second.
        btScalar referenceSpeed = 0;
        btScalar spin = 0;
    };

    void FindGround(Wheel& wheel, btScalar sprungMass);
    void Prepare(Patch& patch) const;
    void SolveForward(Patch& patch);
    void SolveSideways(Patch& patch);
    void Report(const Patch& patch) const;

    btScalar SpeedAlong(const Patch& patch, const Axis& axis) const;
    void SetImpulse(const Patch& patch, Axis& axis, btScalar impulse);

    btRigidBody& body;
    std::span<Wheel* const> wheels;
    std::vector<Patch> patches;
};

}  // namespace corvadine::detail
