/*
 * Detect lists the pairs of a trigger and a collider that overlap in this step; Raise compares
 * them with the last step's and tells the components on both sides. Detect must run first, since
 * it starts the step's list.
 */
#include "platform/physics/detail/trigger_events.h"

#include "platform/physics/detail/space.h"

namespace corvadine::detail {

void TriggerEvents::Detect() {
    Space& space = Space::Current();
    space.index.Refresh();
    pairs.Begin();
    for (const Fixture* trigger : triggers) {
        if (!trigger->IsTangible()) continue;

        const btDbvtVolume volume = trigger->Placed().Volume();
        const auto test = [&](const Fixture& other) {
            // Two triggers can find each other, so only the one with the lower serial tests the
            // pair.
            const bool testedFromTheOtherSide = other.trigger && other.serial < trigger->serial;
            if (!testedFromTheOtherSide && trigger->CanMeet(other) && Overlap(trigger->Placed(), other.Placed()))
                pairs.Add({std::minmax(trigger->serial, other.serial), trigger->collider, other.collider});
        };
        const LayerMask layers = space.matrix.MaskFor(trigger->layer);
        // A trigger that stays put needs only the roving colliders; two resting things make no
        // pair.
        if (trigger->roving)
            space.index.ForEachNear(volume, layers, test);
        else
            space.index.ForEachRovingNear(volume, layers, test);
    }
}

void TriggerEvents::Raise() {
    pairs.Report([](const Pair& pair) { Tell(pair, &Component::OnTriggerExit); },
                 [](const Pair& pair, bool isNew) {
                     if (isNew) Tell(pair, &Component::OnTriggerEnter);
                     Tell(pair, &Component::OnTriggerStay);
                 });
}

void TriggerEvents::Tell(const Pair& pair, void (Component::*event)(Collider&)) {
    const auto tellSide = [&](const Ref<Collider>& own, const Ref<Collider>& other) {
        // Asked again for each side and event, since a handler may have switched either one off.
        if (!Space::Current().BothPresent(pair.key)) return;
        // Looked up before the handlers run, because they may destroy the collider.
        Object& whole = own->Whole();
        const auto raise = [event, &collider = *other](Component& component) { (component.*event)(collider); };
        own->object().Notify(raise);
        if (own && &whole != &own->object()) whole.Notify(raise);
    };
    tellSide(pair.trigger, pair.other);
    tellSide(pair.other, pair.trigger);
}

}  // namespace corvadine::detail
