#include "player/effects/self_disable.h"

namespace corvadine {

void SelfDisable::Start() {
    if (!pendingHide) object().SetActive(false);
}

void SelfDisable::Spawn(Vec3 pos, float liveTime) {
    transform().SetPosition(pos);
    object().SetActive(true);
    // An effect reused while still visible gets its whole new lifetime.
    pendingHide.Stop();
    pendingHide = Run(HideAfter(liveTime));
}

Routine SelfDisable::HideAfter(float seconds) {
    co_await Seconds(seconds);
    object().SetActive(false);
}

}  // namespace corvadine
