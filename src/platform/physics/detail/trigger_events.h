#pragma once

#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/pair_list.h"

namespace corvadine::detail {

/// Tests every trigger in every step, so that it does not matter how two things came to overlap or whether they move.
class TriggerEvents {
public:
    void Add(const Fixture& trigger) { triggers.push_back(&trigger); }
    void Remove(const Fixture& trigger) { std::erase(triggers, &trigger); }

    void Detect();
    void Raise();

private:
    struct Pair {
        PairKey key;
        Ref<Collider> trigger, other;
    };

    static void Tell(const Pair& pair, void (Component::*event)(Collider&));

    std::vector<const Fixture*> triggers;
    PairList<Pair> pairs;
};

}  // namespace corvadine::detail
