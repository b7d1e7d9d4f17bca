#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class ParticleSystem;
class Wheel;

/// The smoke, the mark and the squeal of one skidding tyre. It sits on the wheel's object.
class WheelEffects final : public Component {
public:
    Ref<Wheel> m_WheelCollider;
    Ref<AudioSource> m_AudioSource;
    /// Shared by the car's wheels; without it there is no smoke.
    Ref<ParticleSystem> skidParticles;
    Template SkidTrailPrefab;

    /// One puff, and a trail if none is being laid.
    void EmitTyreSmoke();
    /// The trail stays on the road for a while, unless it is forced away.
    void EndSkidTrail(bool force);
    void PlayAudio();
    void StopAudio();

    bool PlayingAudio() const { return playingAudio; }

private:
    void Validate(Wiring& wiring) const override;
    void OnDisable() override;

    Routine FadeIn();
    Routine FadeOut();
    void Silence() const;

    Ref<Object> m_SkidTrail;
    bool playingAudio = false;
    RoutineHandle smoothAudio;
};

}  // namespace corvadine
