#include "platform/physics/detail/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/detail/fixture.h"

namespace corvadine::detail {
namespace {

constexpr btScalar secondsAtRestBeforeSleep = 0.5;
/// Slower impacts do not bounce, or nothing bouncy would come to rest.
constexpr btScalar leastBounceSpeed = 1;
/// Bullet's default pools are made for thousands of contacts, and cost 7 MB.
constexpr int pooledContacts = 512;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
    return info;
}

const Fixture* FixtureOf(const btCollisionShape* shape) {
    return static_cast<const Fixture*>(shape->getUserPointer());
}

/// Bullet filters whole bodies, but each of their colliders has a layer of its own.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    return !FixtureOf(a) || !FixtureOf(b) || FixtureOf(a)->CanMeet(*FixtureOf(b));
}

PhysicsMaterial MaterialOf(const btCollisionObjectWrapper* part) {
    // A triangle has no fixture; its mesh has.
    while (!FixtureOf(part->getCollisionShape())) part = part->m_parent;
    return FixtureOf(part->getCollisionShape())->collider.SurfaceMaterial().value_or(PhysicsMaterial{});
}

float Mixed(float a, float b, PhysicsMaterial::Mix mix) {
    using enum PhysicsMaterial::Mix;
    return mix == Average ? (a + b) / 2 : mix == Lower ? std::min(a, b) : std::max(a, b);
}

bool ApplyMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* partA, int, int,
                    const btCollisionObjectWrapper* partB, int, int) {
    const PhysicsMaterial a = MaterialOf(partA), b = MaterialOf(partB);
    point.m_combinedFriction = Mixed(a.friction, b.friction, std::max(a.frictionMix, b.frictionMix));
    point.m_combinedRestitution = Mixed(a.bounciness, b.bounciness, std::max(a.bounceMix, b.bounceMix));
    return true;
}

bool IsDynamic(const btBroadphaseProxy* proxy) {
    return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
}

}  // namespace

Dynamics::Dynamics() : configuration(SmallPools()) {
    // Bullet takes these settings only as globals. They are the same for every engine.
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = ShapesMeet;
    gContactAddedCallback = ApplyMaterials;
    gDeactivationTime = secondsAtRestBeforeSleep;

    // Otherwise a contact gains one point in a step, and whatever lands flat is sent tumbling.
    configuration.setConvexConvexMultipointIterations(4, 3);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    world.setGravity({0, 0, 0});
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_restitutionVelocityThreshold = leastBounceSpeed;
}

void Dynamics::AddObstacle(btCollisionObject& obstacle, LayerMask layers, LayerMask meets) {
    obstacle.forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&obstacle, static_cast<int>(layers), static_cast<int>(meets));
}

void Dynamics::AddBody(btRigidBody& body, LayerMask layers, LayerMask meets) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    world.addRigidBody(&body, static_cast<int>(layers), static_cast<int>(meets));
}

void Dynamics::RemoveJoint(btTypedConstraint& joint) {
    world.removeConstraint(&joint);
    joint.setEnabled(false);
}

void Dynamics::Simulate() {
    world.stepSimulation(Time::step, 0);
}

bool Dynamics::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && (IsDynamic(a) || IsDynamic(b));
}

}  // namespace corvadine::detail
