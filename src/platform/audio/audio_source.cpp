/*
 * Passes what sources and listeners do on to the current Audio, which holds the voices and the
 * list of listeners. The components keep only settings, which the mixer reads at each update.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/base/lists.h"

namespace corvadine {
namespace {

/// A logarithmic roll-off never reaches silence by itself, so it is faded out from this share of its range.
constexpr float fadeStart = 0.7f;

}  // namespace

AudioSource& AudioSource::Positional(float minMetres, float maxMetres) {
    spatialBlend = 1;
    minDistance = minMetres;
    maxDistance = maxMetres;
    return *this;
}

void AudioSource::Play(float fromSeconds) {
    Audio::Current().EndClip(*this);
    // The old clip has ended by now, so a source has at most one clip voice, while its one-shots
    // play on.
    Audio::Current().Begin(*this, clip, fromSeconds, std::nullopt);
}

void AudioSource::PlayOneShot(SoundPtr sound, float volumeScale) {
    Audio::Current().Begin(*this, std::move(sound), 0, volumeScale);
}

void AudioSource::Stop() {
    Audio::Current().EndAll(*this);
}

bool AudioSource::IsPlaying() const {
    return Audio::Current().HasVoice(*this);
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    if (rollOff == RollOff::Linear) return InverseLerp(maxDistance, minDistance, distance);
    // With limits of 1 and 11 m the fade starts at 8 m. At 9.5 m the roll-off leaves 1 / 9.5 and
    // the fade half of that, about 0.05.
    return minDistance / distance * InverseLerp(maxDistance, Lerp(minDistance, maxDistance, fadeStart), distance);
}

void AudioSource::OnEnable() {
    if (playWhenEnabled) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    Audio::Current().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    RemoveFirst(Audio::Current().listeners, this);
}

}  // namespace corvadine
