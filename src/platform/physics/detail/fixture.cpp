/*
 * Keeps the Bullet shape and place of one live collider up to date. Changes only mark it stale;
 * the index later calls Refresh, which remakes the shape if needed and passes the place on. A
 * trigger stops there, a collider with a body becomes a part of it, and any other stands in
 * Bullet's world as an obstacle.
 */
#include "platform/physics/detail/fixture.h"

#include "platform/physics/detail/body.h"
#include "platform/physics/detail/convert.h"
#include "platform/physics/detail/space.h"

namespace corvadine::detail {
namespace {

/// A child collider's place in its body is worked out from two world poses, and wavers by their rounding.
constexpr float partDriftMetres = 2e-3f;

}  // namespace

Fixture::Fixture(Collider& collider)
    : collider(collider),
      body(collider.Body()),
      layer(collider.object().Layer()),
      trigger(collider.IsTrigger()),
      roving(body || collider.MovesByItself()) {
    Space& space = Space::Current();
    space.Admit(*this, collider.object());
    // A body is told of the collider before the shape is made, so Refresh must run before that
    // body's next rebuild.
    if (trigger)
        space.triggers.Add(*this);
    else if (body)
        Body::Of(*body).Attach(*this);
    MarkStale();
}

Fixture::~Fixture() {
    Space& space = Space::Current();
    if (obstacle) space.dynamics.Remove(*obstacle);
    if (trigger)
        space.triggers.Remove(*this);
    else if (body)
        Body::Of(*body).Detach(*this);
    space.index.Remove(*this, stale);
    space.Dismiss(*this);
}

void Fixture::MarkStale() {
    // Queued once, however often it is marked.
    if (!std::exchange(stale, true)) Space::Current().index.NoteStale(*this);
}

void Fixture::MarkReshaped() {
    needsShape = true;
    MarkStale();
}

void Fixture::Refresh() {
    stale = false;
    const Transform& transform = collider.transform();
    pose = ToBullet(Pose{transform.PointToWorld(collider.Center()), transform.Rotation()});

    // The exchange comes first so that the flag is cleared even when the scale has changed too.
    const bool reshaped = std::exchange(needsShape, false) || transform.Scale() != scale;
    if (reshaped) {
        // Taken out of the world before its shape is replaced; PlaceObstacle adds it again.
        if (obstacle) Space::Current().dynamics.Remove(*obstacle);
        scale = transform.Scale();
        shape = collider.MakeShape(Abs(scale), body);
        shape->setUserPointer(this);
    }

    if (trigger) return;
    if (body)
        PlaceInBody(reshaped);
    else
        PlaceObstacle(reshaped);
}

bool Fixture::IsTangible() const {
    return !body || body->DetectsCollisions();
}

bool Fixture::CanMeet(const Fixture& other) const {
    // Two colliders without bodies both hold null, which must not count as sharing a body.
    return Space::Current().matrix.Collide(layer, other.layer) && this != &other &&
           (!body || body.get() != other.body.get()) && !collider.Ignores(other.collider);
}

void Fixture::PlaceInBody(bool reshaped) {
    Pose placement{collider.Center() * scale, {}};
    if (object != &body->object()) {
        const Pose& bodyPose = body->transform().WorldPose();
        placement = {bodyPose.ToLocal(FromBullet(pose.getOrigin())),
                     Normalized(Inverse(bodyPose.rotation) * collider.transform().Rotation())};
    }
    // Drift is measured from the last accepted place, so it adds up: 1.5 mm is ignored, but
    // another 1.5 mm the same way triggers a rebuild.
    if (!reshaped && placement.rotation == poseInBody.rotation &&
        SqrDistance(placement.position, poseInBody.position) < Square(partDriftMetres))
        return;
    poseInBody = placement;
    Body::Of(*body).MarkChanged();
}

void Fixture::PlaceObstacle(bool reshaped) {
    if (!obstacle) {
        obstacle = std::make_unique<btCollisionObject>();
        obstacle->setUserPointer(static_cast<Participant*>(this));
    }
    obstacle->setWorldTransform(pose);

    Dynamics& dynamics = Space::Current().dynamics;
    // Obstacles sleep, and the world is set not to update the bounds of sleeping objects by
    // itself.
    if (!reshaped) return dynamics.NoteMoved(*obstacle);
    obstacle->setCollisionShape(shape.get());
    dynamics.AddObstacle(*obstacle, MaskOf(layer), Space::Current().matrix.MaskFor(layer));
}

}  // namespace corvadine::detail
