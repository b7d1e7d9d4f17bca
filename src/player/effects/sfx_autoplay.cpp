/*
 * Picks a clip and a pitch at random for each playing, and sets the source and the particles up
 * before starting them.
 */
#include "player/effects/sfx_autoplay.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/render/particle_system.h"

namespace corvadine {

void SFXAutoplay::Validate(Wiring& wiring) const {
    wiring.Require(audioSource, "audioSource");
    wiring.RequireAtLeast(clips, 1, "clips");
    // PlaySFX writes to the first burst, so a particle system without one cannot be used.
    if (particles) wiring.RequireAtLeast(particles->bursts, 1, "particles.bursts");
}

void SFXAutoplay::Start() {
    if (autoPlay) PlaySFX(1);
}

void SFXAutoplay::PlaySFX(float vol) {
    constexpr float particlesAtFullVolume = 30;
    audioSource->volume = vol;
    audioSource->clip = Random("sound").Pick(clips);
    audioSource->pitch = Random("sound").Range(minPitch, maxPitch);
    if (particles) {
        particles->startSpeed = {Random("sound").Range(2.f, 4.f)};
        // The cast drops the fraction: volume 0.5 gives 15 particles, 0.25 gives 7.
        particles->bursts.front().count = static_cast<int>(vol * particlesAtFullVolume);
        particles->Play();
    }
    audioSource->Play();
}

}  // namespace corvadine
