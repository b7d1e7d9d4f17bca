#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/detail/geometry.h"
#include "platform/physics/detail/participant.h"

namespace corvadine::detail {

/// A live collider as the physics sees it. A change to its transform only marks it stale; it catches up before the next
/// query or step.
struct Fixture : Participant {
    explicit Fixture(Collider& collider);
    Fixture(const Fixture&) = delete;
    ~Fixture();

    void MarkStale();
    void MarkReshaped();
    void Refresh();

    PlacedShape Placed() const { return {shape.get(), pose}; }
    /// False while its body detects no collisions.
    bool IsTangible() const;
    /// By layers and ignored pairs; the parts of one body never meet.
    bool CanMeet(const Fixture& other) const;

    Collider& collider;
    const Ref<RigidBody> body;
    const int layer;
    const bool trigger;
    /// It has a body or is a capsule mover.
    const bool roving;

    /// A body shares it until the body is rebuilt.
    std::shared_ptr<btCollisionShape> shape;
    btTransform pose;
    Pose poseInBody;
    btDbvtNode* leaf = nullptr;

private:
    void PlaceInBody(bool reshaped);
    void PlaceObstacle(bool reshaped);

    Vec3 scale;
    bool stale = false;
    bool needsShape = true;
    /// What bodies run into, for a solid collider that has no body itself.
    std::unique_ptr<btCollisionObject> obstacle;
};

}  // namespace corvadine::detail
