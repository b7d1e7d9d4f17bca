#pragma once

#include <cstdint>

#include "platform/math/quat.h"

namespace corvadine {

class Object;

/// An object's place, facing and size. Names without "Local" are in the world; the others are relative to the parent.
class Transform {
public:
    explicit Transform(Object& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    const Pose& WorldPose() const { return Refreshed().world; }
    /// The product of the scales down the hierarchy, axis by axis: nothing is ever skewed.
    Vec3 Scale() const { return Refreshed().worldScale; }
    Vec3 Forward() const { return Rotation() * Vec3::forward; }
    Vec3 Right() const { return Rotation() * Vec3::right; }
    Vec3 Up() const { return Rotation() * Vec3::up; }

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEulerAngles() const { return local.rotation.EulerAngles(); }
    Vec3 LocalScale() const { return localScale; }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    /// Moves along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(Normalized(local.rotation * Quat::Euler(degrees))); }
    void LookAt(Vec3 target, Vec3 up = Vec3::up);

    Vec3 PointToWorld(Vec3 point) const { return WorldPose().ToWorld(point * Scale()); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }

    /// Differs from its last reading whenever the world pose or scale may have changed, for whoever caches from them.
    std::uint32_t Version() const { return Refreshed().version; }

private:
    friend class Object;
    friend class Component;

    const Transform& Refreshed() const {
        if (stale) Refresh();
        return *this;
    }

    void Refresh() const;
    void MarkStale();
    const Transform* ParentTransform() const;

    Object& owner;
    Pose local;
    Vec3 localScale = Vec3::one;
    mutable Pose world;
    mutable Vec3 worldScale = Vec3::one;
    mutable std::uint32_t version = 0;
    mutable bool stale = true;
    bool watched = false;
};

}  // namespace corvadine
