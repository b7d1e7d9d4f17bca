/*
 * Shows and sounds one tyre's skid: smoke and a trail at the point where the tread meets the road,
 * and a squeal that fades in and out. The trail rides along as a child of this object until the
 * skid ends, and is then left behind or removed. One routine handle serves both fades, so each
 * start or stop of the sound first halts the fade under way.
 */
#include "world/vehicles/wheel_effects.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/wheel.h"
#include "platform/render/particle_system.h"

namespace corvadine {
namespace {

constexpr float trailSeconds = 10;
/// Metres above the road.
constexpr float trailLift = 0.02f;
constexpr float smokeLift = 0.25f;
/// Volume per second.
constexpr float fadeInSpeed = 4;
constexpr float fadeOutSpeed = 3;

}  // namespace

void WheelEffects::EmitTyreSmoke() {
    if (!IsLive()) return;

    // With a radius of 0.35 this lies 0.33 below the wheel's centre, which leaves the trail 2 cm
    // clear of the road.
    const Vec3 tread = m_WheelCollider->WorldPose().position - transform().Up() * (m_WheelCollider->radius - trailLift);
    if (skidParticles) {
        skidParticles->transform().SetPosition(tread + Vec3::up * smokeLift);
        skidParticles->Emit(1);
    }
    if (!m_SkidTrail) m_SkidTrail = Instantiate(SkidTrailPrefab, &object());
    m_SkidTrail->transform().SetPosition(tread);
}

void WheelEffects::EndSkidTrail(bool force) {
    // The member is emptied first, so the next puff starts a new trail and a second call does
    // nothing.
    Object* trail = std::exchange(m_SkidTrail, nullptr);
    if (!trail) return;
    // Still a child, the trail would be dragged along by the car for its last ten seconds.
    if (!force) trail->SetParent(nullptr);
    Destroy(*trail, force ? 0 : trailSeconds);
}

void WheelEffects::PlayAudio() {
    if (!IsLive()) return;
    playingAudio = true;
    smoothAudio.Stop();
    // The fade starts from silence, so calling this again during a squeal restarts it;
    // PlayingAudio lets a caller avoid that.
    smoothAudio = Run(FadeIn());
}

void WheelEffects::StopAudio() {
    playingAudio = false;
    smoothAudio.Stop();
    if (IsLive()) {
        smoothAudio = Run(FadeOut());
    } else {
        Silence();
    }
}

void WheelEffects::Validate(Wiring& wiring) const {
    wiring.Require(m_WheelCollider, "m_WheelCollider");
    wiring.Require(m_AudioSource, "m_AudioSource");
    wiring.Require(SkidTrailPrefab, "SkidTrailPrefab");
}

void WheelEffects::OnDisable() {
    StopAudio();
    EndSkidTrail(true);
}

Routine WheelEffects::FadeIn() {
    m_AudioSource->volume = 0;
    m_AudioSource->Play();
    while (m_AudioSource->volume < 1) {
        // At 4 per second full volume takes a quarter of a second, whatever the frame rate.
        m_AudioSource->volume = MoveTowards(m_AudioSource->volume, 1, fadeInSpeed * Time::Delta());
        co_await NextFrame();
    }
}

Routine WheelEffects::FadeOut() {
    while (m_AudioSource->volume > 0) {
        // The last step can overshoot zero; Silence then sets the volume to exactly 0.
        m_AudioSource->volume -= fadeOutSpeed * Time::Delta();
        co_await NextFrame();
    }
    Silence();
}

void WheelEffects::Silence() const {
    m_AudioSource->volume = 0;
    m_AudioSource->Stop();
}

}  // namespace corvadine
