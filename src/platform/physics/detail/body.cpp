/*
 * Runs one rigid body through each simulation step and carries poses both ways between its
 * transform and Bullet. BeginStep takes in transform writes, rebuilds the body if its colliders
 * changed, then applies requested moves and forces; after Bullet has run, EndStep writes the
 * result back. The pose on which both sides last agreed tells a write by the game from the
 * simulation's own. Bullet's origin is the centre of mass, so poses are shifted by it on the way
 * in and out.
 */
#include "platform/physics/detail/body.h"

#include "platform/physics/detail/convert.h"
#include "platform/physics/detail/identical.h"
#include "platform/physics/detail/space.h"
#include "platform/physics/detail/wheel_solver.h"
#include "platform/physics/wheel.h"

namespace corvadine::detail {
namespace {

// A body must stay below both speeds for the half second set in Dynamics before it may sleep.
constexpr btScalar restSpeed = 0.1;
constexpr btScalar restRadiansPerSecond = 0.15;
/// Thin limbs and splinters take up absurd spins from hard knocks.
constexpr btScalar maxRadiansPerSecond = 20;

btVector3 FreeAxes(unsigned frozen, RigidBody::Freeze x, RigidBody::Freeze y, RigidBody::Freeze z) {
    return {frozen & x ? 0. : 1., frozen & y ? 0. : 1., frozen & z ? 0. : 1.};
}

// Never below zero, so heavy drag stops a body but cannot reverse it. With a step of 0.02 s, a
// drag of 5 keeps 0.9 of the speed.
btScalar KeptShare(float drag) {
    return std::max(0.f, 1 - drag * Time::step);
}

}  // namespace

Body::Body(RigidBody& owner) : solid(0, nullptr, nullptr), owner(owner) {
    solid.setCollisionShape(shape.get());
    solid.setUserPointer(static_cast<Participant*>(this));
    solid.setSleepingThresholds(restSpeed, restRadiansPerSecond);
    solid.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void Body::Enter() {
    Space::Current().Admit(*this, owner.object());
    Space::Current().bodies.push_back(this);
    agreed = owner.transform().WorldPose();
    changed = justEntered = true;
}

void Body::Leave() {
    LeaveWorld();
    std::erase(Space::Current().bodies, this);
    Space::Current().Dismiss(*this);
    solid.setLinearVelocity({0, 0, 0});
    solid.setAngularVelocity({0, 0, 0});
    force = torque = {};
    movePosition.reset();
    moveRotation.reset();
}

void Body::Attach(const Fixture& fixture) {
    fixtures.push_back(&fixture);
    MarkChanged();
}

void Body::Detach(const Fixture& fixture) {
    std::erase(fixtures, &fixture);
    MarkChanged();
}

void Body::ApplyMass() {
    const btScalar mass = owner.kinematic ? 0 : owner.mass;
    // Without colliders the shape is empty and cannot give an inertia, so the mass itself stands
    // in on each axis.
    btVector3 inertia(mass, mass, mass);
    if (shape->isCompound()) shape->calculateLocalInertia(mass, inertia);
    solid.setMassProps(mass, inertia);
    solid.updateInertiaTensor();

    using enum RigidBody::Freeze;
    solid.setLinearFactor(FreeAxes(owner.frozen, FreezePositionX, FreezePositionY, FreezePositionZ));
    solid.setAngularFactor(FreeAxes(owner.frozen, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
}

void Body::BeginStep() {
    TakeTransformWrites();
    if (changed) Rebuild();
    // Comes after Rebuild, whose Place would wake the body again.
    if (std::exchange(justEntered, false) && owner.startsAsleep && solid.getLinearVelocity().isZero())
        solid.forceActivationState(ISLAND_SLEEPING);

    // Read before TakeMove empties it. A dynamic body moved this way loses its linear velocity and
    // skips the step's forces.
    const bool steered = movePosition.has_value();
    TakeMove();
    if (!owner.kinematic) {
        const auto driven = [](const Wheel* wheel) { return wheel->motorTorque != 0; };
        if (force != Vec3::zero || torque != Vec3::zero || std::ranges::any_of(wheels, driven)) solid.activate();
        if (steered)
            solid.setLinearVelocity({0, 0, 0});
        else if (solid.isActive())
            Accelerate();
        movedInStep = solid.isActive();
    }
    force = torque = {};
    stepStart = solid.getCenterOfMassPosition();
    // Kept for CollisionEvents, as the solver changes the velocity on impact.
    approachVelocity = FromBullet(solid.getLinearVelocity());
}

void Body::EndStep() {
    // A sleeper that was struck in this step has moved too.
    if (!std::exchange(movedInStep, false) && (owner.kinematic || !solid.isActive())) return;
    if (owner.sweeps && !owner.kinematic) StopAtFirstWall();

    const btTransform& pose = solid.getWorldTransform();
    owner.transform().SetPose(FromBullet(pose * -ToBullet(center)), FromBullet(pose.getRotation()));
    // Read back from the transform, so that rounding in SetPose does not pass for a write at the
    // next step.
    agreed = owner.transform().WorldPose();
}

btTransform Body::AboutCenter(const Pose& local) const {
    return ToBullet(Pose{local.position - center, local.rotation});
}

void Body::Rebuild() {
    changed = false;
    LeaveWorld();
    center = owner.centerOfMass.value_or(MiddleOfColliders());

    LayerMask layers = 0, meets = 0;
    auto compound = std::make_unique<btCompoundShape>();
    partShapes.clear();
    for (const Fixture* fixture : fixtures) {
        compound->addChildShape(AboutCenter(fixture->poseInBody), partShapes.emplace_back(fixture->shape).get());
        layers |= MaskOf(fixture->layer);
        meets |= Space::Current().matrix.MaskFor(fixture->layer);
    }
    if (fixtures.empty())
        shape = std::make_unique<btEmptyShape>();
    else
        shape = std::move(compound);
    // With both masks zero the pair filter refuses every pair, yet the body stays in the world and
    // moves.
    if (!owner.detectsCollisions) layers = meets = 0;

    solid.setCollisionShape(shape.get());
    ApplyMass();
    // Replaces the static flag that Bullet sets for a mass of zero, so it must follow ApplyMass.
    solid.setCollisionFlags(owner.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    Place(agreed);
    Space::Current().dynamics.AddBody(solid, layers, meets);
}

void Body::LeaveWorld() {
    if (!IsSimulated()) return;
    // Joints go first, while this body is still in the world. Removing one also drops its
    // reference here, so the count falls to zero. Rebuild does not put them back.
    Dynamics& dynamics = Space::Current().dynamics;
    while (solid.getNumConstraintRefs() > 0) dynamics.RemoveJoint(*solid.getConstraintRef(0));
    dynamics.Remove(solid);
}

// The middle of the box around all colliders, not weighted by their size: spans of 0 to 1 and 2 to
// 6 give 3.
Vec3 Body::MiddleOfColliders() const {
    Bounds all = Bounds::Empty();
    for (const Fixture* fixture : fixtures) {
        const btDbvtVolume volume = PlacedShape{fixture->shape.get(), ToBullet(fixture->poseInBody)}.Volume();
        all.Include({FromBullet(volume.Mins()), FromBullet(volume.Maxs())});
    }
    return all.IsEmpty() ? Vec3::zero : all.Center();
}

void Body::Place(const Pose& pose) {
    solid.setWorldTransform(ToBullet(pose) * btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    // Bullet takes a kinematic body's velocity from how far it stands from this.
    solid.setInterpolationWorldTransform(solid.getWorldTransform());
    solid.updateInertiaTensor();
    solid.activate(true);
}

void Body::TakeTransformWrites() {
    const Pose& written = owner.transform().WorldPose();
    const bool displaced = !Identical(written.position, agreed.position);
    if (!displaced && Identical(written.rotation, agreed.rotation)) return;
    if (displaced) owner.history.NoteTeleport();
    agreed = written;
    Place(agreed);
}

void Body::TakeMove() {
    const Pose target{std::exchange(movePosition, {}).value_or(agreed.position),
                      Normalized(std::exchange(moveRotation, {}).value_or(agreed.rotation))};
    if (target.position == agreed.position && Angle(target.rotation, agreed.rotation) < 0.01f) return;

    const btTransform from = solid.getWorldTransform();
    Place(target);
    // Restores the old pose that Place overwrote, so that Bullet sees a velocity: 0.1 m in a step
    // of 0.02 s is 5 m/s.
    if (owner.kinematic) solid.setInterpolationWorldTransform(from);
    movedInStep = true;
}

void Body::Accelerate() {
    WheelSolver suspension(solid, wheels);

    const Vec3 weight = owner.useGravity ? Physics::gravity * owner.mass : Vec3::zero;
    solid.applyCentralImpulse(ToBullet(force + weight) * Time::step);
    solid.applyTorqueImpulse(ToBullet(torque) * Time::step);
    suspension.Carry();

    solid.setLinearVelocity(solid.getLinearVelocity() * solid.getLinearFactor() * KeptShare(owner.drag));
    btVector3 spin = solid.getAngularVelocity() * solid.getAngularFactor() * KeptShare(owner.angularDrag);
    // A spin of 40 is scaled by 20 / 40, which keeps its axis.
    if (spin.length() > maxRadiansPerSecond) spin *= maxRadiansPerSecond / spin.length();
    solid.setAngularVelocity(spin);

    suspension.Grip();
}

// The body is left touching the wall with its whole speed, and the next step's contact does the rest.
void Body::StopAtFirstWall() {
    const btVector3 way = solid.getCenterOfMassPosition() - stepStart;
    if (fixtures.empty() || !owner.detectsCollisions || way.fuzzyZero()) return;

    const Fixture& lead = *fixtures.front();
    // Only the centre's path is tested, with the first attached collider standing for the whole
    // body in the filter.
    const auto wall =
        Space::Current().index.CastRay(stepStart, {way.normalized(), way.length()}, allLayers,
                                       [&](const Fixture& other) { return !other.trigger && lead.CanMeet(other); });
    if (!wall) return;

    // Nine tenths of the thinnest half-width leaves a slight overlap for that contact: a ball of
    // radius 0.5 stops with its centre 0.45 from the wall.
    const btVector3 half = PlacedShape{lead.shape.get()}.Volume().Extents();
    solid.getWorldTransform().setOrigin(wall->point + wall->normal * half[half.minAxis()] * 0.9);
}

}  // namespace corvadine::detail
