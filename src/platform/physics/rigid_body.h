#pragma once

#include <memory>
#include <optional>

#include "platform/physics/step_history.h"
#include "platform/scene/component.h"

namespace corvadine {

namespace detail {
class Body;
}

/// Makes an object and the colliders at and below it one moving thing. A dynamic body is moved by forces and contacts;
/// a kinematic one goes where it is put, and pushes dynamic ones aside.
///
/// Writing the transform teleports the body and keeps its velocity. Deactivating it brings it to rest.
class RigidBody final : public Component {
public:
    /// World axes that a dynamic body cannot move along or turn about.
    enum Freeze : unsigned {
        FreezeNone = 0,
        FreezePositionX = 1,
        FreezePositionY = 2,
        FreezePositionZ = 4,
        FreezeRotationX = 8,
        FreezeRotationY = 16,
        FreezeRotationZ = 32,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    };

    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    /// Rates per second: each step keeps `1 - drag * step` of the velocity.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Keeps a small, fast body from passing through a thin wall between two steps.
    bool sweeps = false;
    /// For something put exactly where it rests, such as a lamp post: it costs nothing until it is touched.
    bool startsAsleep = false;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    bool IsKinematic() const { return kinematic; }
    RigidBody& SetKinematic(bool on);
    /// While off, nothing touches its colliders: no contacts, triggers or casts.
    bool DetectsCollisions() const { return detectsCollisions; }
    void SetDetectsCollisions(bool on);
    unsigned Frozen() const { return frozen; }
    void SetFrozen(unsigned freezeFlags);
    /// In the object's frame. Until it is set it is the middle of the solid colliders.
    void SetCenterOfMass(Vec3 local);
    /// Whether it is drawn between its last two steps, which it is unless told otherwise.
    void SetInterpolated(bool on);

    Vec3 Position() const { return transform().Position(); }
    Quat Rotation() const { return transform().Rotation(); }
    /// Puts the body there at once, without passing through what lies between.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Takes the body there in the next step, drawn smoothly. A kinematic body pushes what it meets; for a dynamic one
    /// the move takes the place of its own velocity and of gravity in that step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// Metres per second, in the world. A kinematic body has that of its last move, and ignores the setters.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// In the world's axes. These act throughout the next step.
    void AddForce(Vec3 newtons);
    void AddTorque(Vec3 newtonMetres);
    /// Changes the velocity at once.
    void AddImpulse(Vec3 newtonSeconds);
    /// A force away from `origin` that fades to nothing at `radius`. `lift` takes the blast as that many metres lower,
    /// which throws things upwards.
    void AddExplosionForce(float newtons, Vec3 origin, float radius, float lift = 0);

    /// A body that has come to rest is not simulated until something touches, pushes or moves it.
    bool IsAsleep() const;
    void WakeUp();

private:
    friend class detail::Body;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void RestartHistory();

    float mass;
    bool kinematic = false;
    bool detectsCollisions = true;
    bool interpolated = true;
    unsigned frozen = FreezeNone;
    std::optional<Vec3> centerOfMass;
    StepHistory history;
    std::unique_ptr<detail::Body> body;
};

}  // namespace corvadine
