#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Plays sounds at its object's place. Its fields may be written at any time and act at once on all that it plays.
/// Disabling or deactivating it silences it, and playing on it then does nothing.
class AudioSource final : public Component {
public:
    enum class RollOff {
        Logarithmic,  ///< half as loud at twice the distance, as in nature
        Linear,       ///< evenly quieter all the way out
    };

    /// What `Play` plays.
    SoundPtr clip;
    bool loop = false;
    /// Plays `clip` each time the source becomes enabled and active.
    bool playWhenEnabled = false;

    /// Heard within 0..1.
    float volume = 1;
    bool mute = false;
    /// 2 is an octave higher and twice as fast.
    float pitch = 1;

    /// 0 is heard alike from everywhere, as music is, and 1 comes wholly from the object's place.
    float spatialBlend = 0;
    RollOff rollOff = RollOff::Logarithmic;
    /// Full volume within the first and silence beyond the second, in metres.
    float minDistance = 1;
    float maxDistance = 500;

    /// Makes the source fully positional.
    AudioSource& Positional(float minMetres, float maxMetres);

    /// Starts `clip` afresh, `fromSeconds` into it.
    void Play(float fromSeconds = 0);

    /// Plays a sound once, on top of whatever else the source plays.
    void PlayOneShot(SoundPtr sound, float volumeScale = 1);

    /// Stops the clip and the one-shots.
    void Stop();

    /// Whether the clip or a one-shot is under way. This follows the game's clock, with or without a sound device.
    bool IsPlaying() const;

    /// The share of its volume that is left at a distance in metres.
    float Attenuation(float distance) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The ears. Of those that are enabled and active, the latest hears; with none, only flat sounds are heard.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvadine
