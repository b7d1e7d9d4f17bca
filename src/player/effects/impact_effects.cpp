#include "player/effects/impact_effects.h"

#include "platform/base/lists.h"
#include "player/effects/self_disable.h"

namespace corvadine {

void ImpactEffects::Fill() {
    for (Ref<SelfDisable>& slot : pool) slot = Instantiate(effect).Get<SelfDisable>();
}

void ImpactEffects::Spawn(Vec3 position, Vec3 normal, float lifetime) {
    SelfDisable& next = *pool[current];
    current = (current + 1) % Count(pool);
    // Its particles and its sound start whenever it is switched on.
    next.object().SetActive(false);
    next.transform().SetRotation(Quat::LookRotation(normal));
    next.Spawn(position, lifetime);
}

}  // namespace corvadine
