/*
 * Sound, animation and sparks switch on and off together, and `started` records which state they
 * are in. Hiding the drill leaves that flag alone, so a drill hidden while it runs starts up again
 * when it is next shown.
 */
#include "jobs/framework/the_drill.h"

#include "core/profile/player_data.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"

namespace corvadine {

void TheDrill::Validate(Wiring& wiring) const {
    wiring.Require(audioSource, "audioSource");
    wiring.Require(animation, "animation");
    wiring.Require(sparksParticles, "sparksParticles");
    wiring.Require(rigidBody, "rigidBody");
}

void TheDrill::OnEnable() {
    if (started) StartDrill();
    rigidBody->SetDetectsCollisions(false);
}

void TheDrill::StartDrill() {
    // The setting is read only at the start, so a change to it is picked up by the next start.
    if (PlayerData::Instance()->GetBoolSetting(PlayerData::Sound)) audioSource->Play();
    animation->SetEnabled(true);
    sparksParticles->Play();
    started = true;
}

void TheDrill::StopDrill() {
    audioSource->Stop();
    animation->SetEnabled(false);
    sparksParticles->Stop();
    started = false;
}

void TheDrill::MoveDrill(Vec3 position, Vec3 rotation) {
    transform().SetPose(position, Quat::Euler(rotation));
}

}  // namespace corvadine
