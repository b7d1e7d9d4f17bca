/*
 * Stores each pose and scale relative to the parent and works out the world values only when they
 * are read. The world setters convert through the parent and end in a local setter, which marks
 * this transform and those below it stale. The next read of a world value calls Refresh, which
 * asks the parent first and so brings the chain above up to date.
 */
#include "platform/scene/transform.h"

#include "platform/scene/component.h"

namespace corvadine {

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentTransform();
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left.
    SetLocalRotation(Normalized(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLocalPosition(Vec3 position) {
    local.position = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    local.rotation = rotation;
    MarkStale();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    local = {position, rotation};
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkStale();
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    if (target != Position()) SetRotation(Quat::LookRotation(target - Position(), up));
}

Vec3 Transform::PointToLocal(Vec3 point) const {
    Vec3 result = WorldPose().ToLocal(point);
    // WorldPose has just refreshed worldScale. An offset of 6 under a scale of 2 becomes 3; an
    // axis scaled to zero gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) result[axis] = worldScale[axis] == 0 ? 0 : result[axis] / worldScale[axis];
    return result;
}

void Transform::Refresh() const {
    if (const Transform* parent = ParentTransform()) {
        world = {parent->PointToWorld(local.position), parent->Rotation() * local.rotation};
        worldScale = parent->Scale() * localScale;
    } else {
        world = local;
        worldScale = localScale;
    }
    // Counts refreshes, not writes: three writes between two reads raise it by one.
    ++version;
    stale = false;
}

// Everything below a stale transform is stale too, so a run of writes walks the hierarchy only once.
void Transform::MarkStale() {
    // Watchers too hear only of the first write until a world value is read again.
    if (stale) return;
    stale = true;
    for (const auto& child : owner.children) child->transform().MarkStale();
    if (!watched) return;
    for (const auto& component : owner.components) {
        if (component->watchesTransform) component->OnTransformChanged();
    }
}

const Transform* Transform::ParentTransform() const {
    const Object* parent = owner.Parent();
    return parent ? &parent->transform() : nullptr;
}

}  // namespace corvadine
