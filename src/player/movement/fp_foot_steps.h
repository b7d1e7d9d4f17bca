#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;

/// The sounds of the local player's feet.
class FP_FootSteps final : public Component {
public:
    struct Footsteps {
        /// The tag of the ground that sounds like this.
        std::string_view SurfaceTag;
        /// At least two. The first is the one played last, which is never picked next.
        std::vector<SoundPtr> stepSounds;
    };

    SoundPtr jumpSound;
    SoundPtr landSound;
    std::vector<Footsteps> footsteps;

    void PlayFootstepSounds(AudioSource& source);
    /// The first step after a landing.
    void ResetFootstepSounds(AudioSource& source) const;

    /// Unless the player has switched sounds off.
    static void Play(AudioSource& source, const SoundPtr& clip);

private:
    void Validate(Wiring& wiring) const override;
    bool IsStandingOn(const Footsteps& surface) const;
};

}  // namespace corvadine
