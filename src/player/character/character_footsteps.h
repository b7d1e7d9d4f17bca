#pragma once

#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;

/// The footsteps of another player, heard from where he is.
class CharacterFootsteps final : public Component {
public:
    std::vector<SoundPtr> footsteps;

    /// Called again and again while he jogs or runs. `animation` is the number of a MovementType.
    void PlayFootsteps(int animation);

private:
    void Validate(Wiring& wiring) const override;

    Ref<AudioSource> source;
    float lastStep = 0;
};

}  // namespace corvadine
