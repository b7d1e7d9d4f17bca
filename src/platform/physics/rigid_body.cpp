/*
 * Keeps the settings of a body and hands their effects to detail::Body, which owns the Bullet
 * object. Setters that change what Bullet has cached call MarkChanged or ApplyMass, while moves,
 * forces and torques are left in the body for the next step. The body takes part in the simulation
 * between OnEnable and OnDisable, and its StepHistory runs only while it is live and interpolated.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/collider.h"
#include "platform/physics/detail/body.h"
#include "platform/physics/detail/convert.h"

namespace corvadine {

using detail::FromBullet;
using detail::ToBullet;

// body is the last member, so the other fields are already set when detail::Body receives this
// object, and still exist when it is destroyed.
RigidBody::RigidBody(float mass) : mass(mass), body(std::make_unique<detail::Body>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float kilograms) {
    mass = kilograms;
    body->ApplyMass();
}

RigidBody& RigidBody::SetKinematic(bool on) {
    // exchange stores the new value and yields the old one, so a call that changes nothing keeps
    // the velocities.
    if (std::exchange(kinematic, on) == on) return *this;
    body->solid.setLinearVelocity({0, 0, 0});
    body->solid.setAngularVelocity({0, 0, 0});
    body->MarkChanged();
    return *this;
}

void RigidBody::SetDetectsCollisions(bool on) {
    if (std::exchange(detectsCollisions, on) != on) body->MarkChanged();
}

void RigidBody::SetFrozen(unsigned freezeFlags) {
    frozen = freezeFlags;
    body->ApplyMass();
    WakeUp();
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    centerOfMass = local;
    body->MarkChanged();
}

void RigidBody::SetInterpolated(bool on) {
    if (std::exchange(interpolated, on) != on) RestartHistory();
}

void RigidBody::SetPosition(Vec3 position) {
    // Drops a move still waiting from MovePosition, which would otherwise carry the body off again
    // in the next step.
    body->movePosition.reset();
    transform().SetPosition(position);
}

void RigidBody::SetRotation(Quat rotation) {
    body->moveRotation.reset();
    transform().SetRotation(rotation);
}

void RigidBody::MovePosition(Vec3 position) {
    if (IsLive())
        body->movePosition = position;
    else
        SetPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    if (IsLive())
        body->moveRotation = rotation;
    else
        SetRotation(rotation);
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(body->solid.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (kinematic) return;
    body->solid.setLinearVelocity(ToBullet(velocity));
    // Setting zero does not wake a sleeping body, so code may do it every step.
    if (velocity != Vec3::zero) WakeUp();
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(body->solid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (kinematic) return;
    body->solid.setAngularVelocity(ToBullet(velocity));
    if (velocity != Vec3::zero) WakeUp();
}

void RigidBody::AddForce(Vec3 newtons) {
    if (IsLive()) body->force += newtons;
}

void RigidBody::AddTorque(Vec3 newtonMetres) {
    if (IsLive()) body->torque += newtonMetres;
}

void RigidBody::AddImpulse(Vec3 newtonSeconds) {
    // Newton seconds divided by kilograms are metres per second: 10 on a body of 5 kg adds 2.
    // Going through SetVelocity also wakes the body, and leaves a kinematic one alone.
    SetVelocity(Velocity() + newtonSeconds / mass);
}

void RigidBody::AddExplosionForce(float newtons, Vec3 origin, float radius, float lift) {
    // Fades linearly with distance: at 4 metres of a radius of 10, 0.6 of the force is left. lift
    // changes only the direction below, not this distance.
    const float strength = newtons * (1 - InverseLerp(0, radius, Distance(Position(), origin)));
    AddForce(Normalized(Position() - origin + Vec3::up * lift) * strength);
}

bool RigidBody::IsAsleep() const {
    return !body->solid.isActive();
}

void RigidBody::WakeUp() {
    body->solid.activate(true);
}

void RigidBody::OnCreate() {
    for (const Ref<Collider>& collider : object().GetAllInChildren<Collider>()) collider->Refit();
}

void RigidBody::OnEnable() {
    body->Enter();
    RestartHistory();
}

void RigidBody::OnDisable() {
    body->Leave();
    history.Stop();
}

void RigidBody::OnParentChanged() {
    RestartHistory();
}

void RigidBody::RestartHistory() {
    // Stopping first takes the history out of the list to which Follow appends it, so it is never
    // entered twice.
    history.Stop();
    if (interpolated && IsLive()) history.Follow(transform());
}

}  // namespace corvadine
