#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "platform/base/lists.h"

namespace corvadine {

void Animation::Add(Animator& animator) {
    AddUnique(animators, &animator);
}

void Animation::Advance(float seconds) {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator || !animator->IsLive(); });
    for (const Ref<Animator>& animator : animators) animator->Animate(seconds);

    // Drivers are game code and may switch animators on, so the list can grow meanwhile.
    for (int i = 0; i < Count(animators); ++i) {
        if (animators[i] && animators[i]->IsLive()) animators[i]->ApplyIk();
    }
}

}  // namespace corvadine
