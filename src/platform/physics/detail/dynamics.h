#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/scene/layer.h"

namespace corvadine::detail {

/// Bullet's world, which finds and solves the contacts and joints. Gravity, forces and drag are applied before it runs.
/// The user pointer of each of its objects is a Participant, and that of each collider's shape a Fixture.
class Dynamics {
public:
    Dynamics();

    void AddObstacle(btCollisionObject& obstacle, LayerMask layers, LayerMask meets);
    void AddBody(btRigidBody& body, LayerMask layers, LayerMask meets);
    void Remove(btCollisionObject& object) { world.removeCollisionObject(&object); }
    void NoteMoved(btCollisionObject& object) { world.updateSingleAabb(&object); }

    void AddJoint(btTypedConstraint& joint) { world.addConstraint(&joint, true); }
    /// A joint that is out of the world reads as disabled.
    void RemoveJoint(btTypedConstraint& joint);

    void Simulate();

    /// Visits what touched in the last step, a few points at a time.
    void ForEachManifold(const auto& visit) const {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() > 0) visit(manifold);
        }
    }

private:
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter pairFilter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace corvadine::detail
