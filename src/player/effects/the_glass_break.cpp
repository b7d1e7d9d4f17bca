/*
 * Moves its object to the given point first, then plays the sound if the setting allows, and
 * starts the particles whether or not it does.
 */
#include "player/effects/the_glass_break.h"

#include "core/profile/sound_setting.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"

namespace corvadine {

void TheGlassBreak::Validate(Wiring& wiring) const {
    wiring.Require(audioSource, "audioSource");
    wiring.Require(piecesParticles, "piecesParticles");
}

void TheGlassBreak::Play(Vec3 position) {
    transform().SetPosition(position);
    if (SoundIsOn()) audioSource->Play();
    piecesParticles->Play();
}

}  // namespace corvadine
