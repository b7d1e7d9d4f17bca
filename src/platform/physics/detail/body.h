#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/physics/detail/participant.h"
#include "platform/physics/rigid_body.h"

namespace corvadine {
class Wheel;
}

namespace corvadine::detail {

struct Fixture;

/// A RigidBody's counterpart in Bullet, and what keeps the two in step. Bullet's body sits at the centre of mass.
class Body : Participant {
public:
    explicit Body(RigidBody& owner);

    static Body& Of(const RigidBody& body) { return *body.body; }

    void Enter();
    void Leave();
    bool IsSimulated() const { return solid.isInWorld(); }

    void Attach(const Fixture& fixture);
    void Detach(const Fixture& fixture);
    /// Its colliders or its kind have changed; it is rebuilt before the next step.
    void MarkChanged() { changed = true; }
    void ApplyMass();

    /// Takes in all that the game has done to it since the last step, and applies gravity, forces, drag and wheels.
    void BeginStep();
    /// Hands the simulated pose to the transform.
    void EndStep();

    /// A frame given in the object's own, as seen from the centre of mass.
    btTransform AboutCenter(const Pose& local) const;

    btRigidBody solid;
    std::vector<Wheel*> wheels;
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;
    Vec3 force, torque;

private:
    void Rebuild();
    void LeaveWorld();
    Vec3 MiddleOfColliders() const;
    void Place(const Pose& pose);
    void TakeTransformWrites();
    void TakeMove();
    void Accelerate();
    void StopAtFirstWall();

    RigidBody& owner;
    std::vector<const Fixture*> fixtures;
    std::vector<std::shared_ptr<btCollisionShape>> partShapes;
    std::unique_ptr<btCollisionShape> shape = std::make_unique<btEmptyShape>();
    Vec3 center;
    /// The transform's world pose when the two last agreed.
    Pose agreed;
    btVector3 stepStart{0, 0, 0};
    bool changed = true;
    bool justEntered = false;
    bool movedInStep = false;
};

}  // namespace corvadine::detail
