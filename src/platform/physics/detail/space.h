/*
 * Gives each collider or body that is switched on a serial and remembers which serials are still
 * present, next to the matrix, index, dynamics and events that physics code reaches through
 * Current().
 */
#pragma once

#include <unordered_set>

#include "platform/physics/detail/collider_index.h"
#include "platform/physics/detail/collision_events.h"
#include "platform/physics/detail/dynamics.h"
#include "platform/physics/detail/trigger_events.h"
#include "platform/physics/physics.h"

namespace corvadine::detail {

class Body;

/// The part of the physics' state that names Bullet's types.
struct Space {
    static Space& Current() { return *Physics::Current().space; }

    void Admit(Participant& participant, Object& object) {
        participant = {.serial = ++lastSerial, .object = &object};
        present.insert(lastSerial);
    }
    void Dismiss(const Participant& participant) { present.erase(participant.serial); }
    // A pair from before a side was switched off and on again fails here, as that side now has a
    // new serial.
    bool BothPresent(PairKey key) const { return present.contains(key.first) && present.contains(key.second); }

    CollisionMatrix matrix;
    ColliderIndex index;
    Dynamics dynamics;
    std::vector<Body*> bodies;
    TriggerEvents triggers;
    CollisionEvents collisions;

private:
    // Raised before use, so 0, a participant's default, is never present.
    std::uint64_t lastSerial = 0;
    std::unordered_set<std::uint64_t> present;
};

}  // namespace corvadine::detail
