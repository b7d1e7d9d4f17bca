/*
 * Runs a siren tone together with lamps that flash in a rhythm of the same type. Callers select a
 * type first and then call StartSiren, which compares it with sirenTypePlaying to tell a repeated
 * call from a change. StopSiren turns the lamps off at once and either cuts the sound or leaves it
 * to the FadeOut routine.
 */
#include "world/vehicles/police_siren.h"

#include "core/mode.h"
#include "core/profile/player_data.h"
#include "platform/audio/audio_source.h"
#include "platform/base/lists.h"
#include "world/sky/flickering_light.h"

namespace corvadine {
namespace {

/// Wail, yelp and priority; the lights-only types follow in the same order.
constexpr int toneCount = 3;
constexpr float fadeOutSeconds = 0.5f;

/// The lights flash in two groups: the first two against the rest, or every other one.
struct Rhythm {
    float frequency;
    bool alternating;
    float firstPhase;
    float secondPhase;
};
constexpr Rhythm rhythms[toneCount] = {{2.6f, false, 0, 0.1f}, {2.1f, false, 0.2f, 0.5f}, {3.5f, true, 0.1f, 2.5f}};

int ToneOf(PoliceSiren::SirenType type) {
    // Both variants of a tone share an index: yelp is 1 and yelpLights is 4, and each gives 1.
    return static_cast<int>(type) % toneCount;
}

bool SoundIsOn() {
    return PlayerData::Instance()->GetBoolSetting(PlayerData::Sound);
}

}  // namespace

void PoliceSiren::StartSiren() {
    if (sirenStarted && sirenType == sirenTypePlaying) return;
    if (InMultiplayer() && !IsLive()) return;

    // A fade still running from the last stop would go on lowering the volume and then stop the
    // new sound.
    fade.Stop();
    audioSource->volume = 1;
    if (IsLightsOnly()) {
        // Needed when a sounding siren is switched over to lights only.
        audioSource->Stop();
    } else if (SoundIsOn()) {
        audioSource->clip = std::array{wailSiren, yelpSiren, prioritySiren}[ToneOf(sirenType)];
        audioSource->Play();
    }
    ShowLamps(true);
    UpdateLightsType();
    sirenStarted = true;
    sirenTypePlaying = sirenType;
}

void PoliceSiren::StopSiren(bool slow) {
    // Stopping a siren that is not running does nothing, so a repeated call cannot restart the
    // fade.
    if (!std::exchange(sirenStarted, false)) return;
    ShowLamps(false);
    if (slow && IsLive()) {
        fade = Run(FadeOut());
    } else {
        audioSource->Stop();
    }
}

void PoliceSiren::SirenHorn() {
    if (!SoundIsOn()) return;
    hornAudioSource->clip = horn;
    hornAudioSource->Play();
}

void PoliceSiren::ToggleLightsOnly() {
    // The tone survives the switch: priority, 2, becomes priorityLights, 5, and the next call
    // brings back 2.
    sirenType = static_cast<SirenType>(ToneOf(sirenType) + (IsLightsOnly() ? 0 : toneCount));
}

void PoliceSiren::Validate(Wiring& wiring) const {
    wiring.Require(audioSource, "audioSource");
    wiring.Require(hornAudioSource, "hornAudioSource");
    wiring.Require(wailSiren && yelpSiren && prioritySiren && horn, "the four sounds");
    wiring.RequireAtLeast(lights, 1, "lights");
}

void PoliceSiren::OnEnable() {
    // Clears a siren left marked as started from before the object was disabled.
    StopSiren(false);
}

void PoliceSiren::ShowLamps(bool on) const {
    for (Object* lamp : object().Children()) lamp->SetActive(on);
}

void PoliceSiren::UpdateLightsType() const {
    const Rhythm& rhythm = rhythms[ToneOf(sirenType)];
    for (int i = 0; i < Count(lights); ++i) {
        FlickeringLight& light = *lights[i];
        light.waveform = FlickeringLight::WaveForm::sqr;
        light.frequency = rhythm.frequency;
        // With four lights, yelp gives the first two phase 0.2 and the others 0.5, while priority
        // gives 0.1 to lights 0 and 2 and 2.5 to lights 1 and 3.
        light.phase = (rhythm.alternating ? i % 2 == 0 : i < 2) ? rhythm.firstPhase : rhythm.secondPhase;
    }
}

Routine PoliceSiren::FadeOut() {
    // Frames of 0.05 seconds each take 0.1 off the volume.
    for (float volume = 1; volume > 0; volume -= Time::Delta() / fadeOutSeconds) {
        audioSource->volume = volume;
        co_await NextFrame();
    }
    audioSource->Stop();
    audioSource->volume = 1;
}

}  // namespace corvadine
