/*
 * Gathers a record of each manifold with contacts after a step, then tells both sides when a pair
 * starts or stops touching. Detect must run after the simulation and before Raise, which reports
 * from the list that Detect has filled. Pairs that merely go on touching raise nothing.
 */
#include "platform/physics/detail/collision_events.h"

#include "platform/physics/detail/convert.h"
#include "platform/physics/detail/space.h"

namespace corvadine::detail {

void CollisionEvents::Detect() {
    pairs.Begin();
    Space::Current().dynamics.ForEachManifold([this](const btPersistentManifold& manifold) {
        const auto& first = *static_cast<const Participant*>(manifold.getBody0()->getUserPointer());
        const auto& second = *static_cast<const Participant*>(manifold.getBody1()->getUserPointer());
        // ForEachManifold skips manifolds without contacts, so point 0 exists.
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // The key is the same whichever body Bullet lists first, so a pair is known again if the
        // order flips.
        pairs.Add({.key = std::minmax(first.serial, second.serial),
                   .first = first.object,
                   .collision = {.other = second.object,
                                 .relativeVelocity = second.approachVelocity - first.approachVelocity,
                                 .point = FromBullet(point.getPositionWorldOnB()),
                                 .normal = FromBullet(point.m_normalWorldOnB)}});
    });
}

void CollisionEvents::Raise() {
    pairs.Report([](const Pair& pair) { Tell(pair, &Component::OnCollisionExit); },
                 [](const Pair& pair, bool isNew) {
                     if (isNew) Tell(pair, &Component::OnCollisionEnter);
                 });
}

// The second side is told even if the first has just switched itself off: a lamp post that breaks has still been hit.
void CollisionEvents::Tell(const Pair& pair, void (Component::*event)(const Collision&)) {
    if (!Space::Current().BothPresent(pair.key)) return;

    // Both references are tested for each side, as the first side's handlers run before the second
    // is told.
    const auto tell = [event](Object* object, const Collision& collision) {
        if (object && collision.other) object->Notify([&](Component& component) { (component.*event)(collision); });
    };
    const Collision& seen = pair.collision;
    tell(pair.first, seen);
    tell(seen.other, {pair.first, -seen.relativeVelocity, seen.point, -seen.normal});
}

}  // namespace corvadine::detail
