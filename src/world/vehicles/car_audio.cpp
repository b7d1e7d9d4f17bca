#include "world/vehicles/car_audio.h"

#include "platform/math/random.h"
#include "player/player_position.h"
#include "world/vehicles/vehicle_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

/// How far past `maxRolloffDistance` the sound runs and carries, in metres.
constexpr float hearingMargin = 10;
/// Volume per second.
constexpr float engineFadeSpeed = 2;
constexpr float distanceFadeSpeed = 1;
/// The rotor speed that would count as full revs.
constexpr float fullRotorRevs = 60;

}  // namespace

void CarAudio::UpdateAudio() {
    const PlayerPosition* player = PlayerPosition::Instance();
    if (!player || !m_HighAccel) return;

    const bool near = SqrDistance(player->position(), position()) < Square(maxRolloffDistance) + Square(hearingMargin);
    const bool audible = near && vehicleInfo->EngineStarted();
    if (m_SoundStarted && !audible) StopSound(near ? engineFadeSpeed : distanceFadeSpeed);
    if (!m_SoundStarted && audible) StartSound(engineFadeSpeed);
    if (!m_SoundStarted) return;

    const float revs = vehicleInfo->Controller().Revs() / (vehicleInfo->helicopter() ? fullRotorRevs : 1);
    m_HighAccel->pitch = Lerp(lowPitchMin, lowPitchMax, revs) * pitchMultiplier * highPitchMultiplier;
}

void CarAudio::AudioSettings(float vol, float bend, AudioSource::RollOff mode) {
    volume = vol;
    spatialBend = bend;
    rollofMode = mode;
    if (m_HighAccel) ApplySettings();
}

void CarAudio::ForceStop() {
    m_SoundStarted = false;
    if (!m_HighAccel) return;
    m_HighAccel->volume = 0;
    m_HighAccel->SetEnabled(false);
}

void CarAudio::Validate(Wiring& wiring) const {
    wiring.Require(vehicleInfo, "vehicleInfo");
    wiring.Require(highAccelClip, "highAccelClip");
}

void CarAudio::Start() {
    m_HighAccel = object().Add<AudioSource>().Positional(1, maxRolloffDistance + hearingMargin);
    m_HighAccel->clip = highAccelClip;
    m_HighAccel->loop = m_HighAccel->playWhenEnabled = true;
    ForceStop();
}

// The fade runs while the source is still disabled, so the engine is heard after a pause, at its full volume.
void CarAudio::StartSound(float fadeSpeed) {
    if (m_HighAccel->volume < volume) {
        m_HighAccel->volume += Time::Delta() * fadeSpeed;
        return;
    }
    ApplySettings();
    m_HighAccel->SetEnabled(true);
    // Engines of one kind would otherwise beat against each other.
    m_HighAccel->Play(Random("sound").Range(0.f, highAccelClip->Length()));
    m_SoundStarted = true;
}

void CarAudio::StopSound(float fadeSpeed) {
    m_HighAccel->volume -= Time::Delta() * fadeSpeed;
    if (m_HighAccel->volume <= 0) ForceStop();
}

void CarAudio::ApplySettings() const {
    m_HighAccel->volume = volume;
    m_HighAccel->spatialBlend = spatialBend;
    m_HighAccel->rollOff = rollofMode;
}

}  // namespace corvadine
