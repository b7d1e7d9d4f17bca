#pragma once

#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class ParticleSystem;

/// Plays one of a set of clips at a random pitch, maybe with a burst of particles to match its volume.
class SFXAutoplay final : public Component {
public:
    /// Plays at full volume when it starts.
    bool autoPlay = false;
    Ref<AudioSource> audioSource;
    std::vector<SoundPtr> clips;
    float minPitch = 1;
    float maxPitch = 1;
    Ref<ParticleSystem> particles;

    void PlaySFX(float vol);

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
};

}  // namespace corvadine
