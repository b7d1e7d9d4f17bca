#pragma once

#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class FlickeringLight;

/// A police vehicle's siren, horn and flashing lights. Every child of its object is a lamp that shows while it runs.
class PoliceSiren final : public Component {
public:
    enum class SirenType { wail, yelp, priority, wailLights, yelpLights, priorityLights };

    Ref<AudioSource> audioSource;
    Ref<AudioSource> hornAudioSource;
    SoundPtr wailSiren;
    SoundPtr yelpSiren;
    SoundPtr prioritySiren;
    SoundPtr horn;
    std::vector<Ref<FlickeringLight>> lights;

    /// Also switches a running siren over to the selected type.
    void StartSiren();
    /// With `slow` the sound dies away.
    void StopSiren(bool slow);
    void SirenHorn();

    /// These two only select what the next StartSiren runs.
    void SetSirenType(SirenType type) { sirenType = type; }
    void ToggleLightsOnly();

    SirenType GetSirenType() const { return sirenType; }
    bool IsLightsOnly() const { return sirenType >= SirenType::wailLights; }
    bool IsStarted() const { return sirenStarted; }

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;

    void ShowLamps(bool on) const;
    void UpdateLightsType() const;
    Routine FadeOut();

    bool sirenStarted = false;
    SirenType sirenType = SirenType::wail;
    SirenType sirenTypePlaying = SirenType::wail;
    RoutineHandle fade;
};

}  // namespace corvadine
