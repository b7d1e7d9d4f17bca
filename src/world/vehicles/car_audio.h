#pragma once

#include "platform/audio/audio_source.h"

namespace corvadine {

class VehicleInfo;

/// A vehicle's engine sound: one loop whose pitch follows the revs. Far from the player it takes no voice.
class CarAudio final : public Component {
public:
    Ref<VehicleInfo> vehicleInfo;
    SoundPtr highAccelClip;
    /// The pitch at no revs and at full revs, before the two multipliers.
    float lowPitchMin = 1;
    float lowPitchMax = 6;
    float pitchMultiplier = 1;
    float highPitchMultiplier = 0.25f;
    /// Metres.
    float maxRolloffDistance = 50;

    /// Once a frame.
    void UpdateAudio();
    void AudioSettings(float vol, float bend, AudioSource::RollOff mode);
    void ForceStop();

    /// Null before the vehicle's first frame.
    const AudioSource* Source() const { return m_HighAccel; }

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;

    /// One frame's share of a fade, at so much volume a second.
    void StartSound(float fadeSpeed);
    void StopSound(float fadeSpeed);
    void ApplySettings() const;

    float volume = 1;
    float spatialBend = 1;
    AudioSource::RollOff rollofMode = AudioSource::RollOff::Logarithmic;
    Ref<AudioSource> m_HighAccel;
    bool m_SoundStarted = false;
};

}  // namespace corvadine
