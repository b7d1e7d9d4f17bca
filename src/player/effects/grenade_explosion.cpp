/*
 * Switches the pooled object on, starts its particles and sound, and switches it off again after
 * three seconds, without asking whether either has finished.
 */
#include "player/effects/grenade_explosion.h"

#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"

namespace corvadine {

void GrenadeExplosion::Validate(Wiring& wiring) const {
    wiring.Require(particles, "particles");
    wiring.Require(audio, "audio");
}

void GrenadeExplosion::Explode() {
    object().SetActive(true);
    Run(Burn());
}

Routine GrenadeExplosion::Burn() {
    constexpr float lifeSeconds = 3;
    particles->Play();
    audio->Play();
    co_await Seconds(lifeSeconds);
    object().SetActive(false);
}

}  // namespace corvadine
