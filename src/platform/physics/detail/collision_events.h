#pragma once

#include "platform/physics/collision.h"
#include "platform/physics/detail/pair_list.h"
#include "platform/scene/component.h"

namespace corvadine::detail {

/// Turns the contacts of each step into the beginnings and ends of collisions.
class CollisionEvents {
public:
    void Detect();
    void Raise();

private:
    struct Pair {
        PairKey key;
        Ref<Object> first;
        /// As `first` is told it.
        Collision collision;
    };

    static void Tell(const Pair& pair, void (Component::*event)(const Collision&));

    PairList<Pair> pairs;
};

}  // namespace corvadine::detail
