/*
 * Matches the tag of what the controller last touched against the list of surfaces, and plays a
 * sound of each surface that fits through the source the caller hands in. The order of a surface's
 * sounds is its memory: whatever stands first was played last.
 */
#include "player/movement/fp_foot_steps.h"

#include "core/game_manager.h"
#include "core/profile/sound_setting.h"
#include "platform/audio/audio_source.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "player/movement/fp_controller.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

/// Out of doors he is under water below this.
constexpr float submergedHeight = -1.5f;

}  // namespace

void FP_FootSteps::Validate(Wiring& wiring) const {
    wiring.Require(object().Get<FP_Controller>(), "playerController");
    for (const Footsteps& surface : footsteps) wiring.RequireAtLeast(surface.stepSounds, 2, "stepSounds");
}

void FP_FootSteps::PlayFootstepSounds(AudioSource& source) {
    if (PlayerPosition::Instance()->position().y < submergedHeight && !GameManager::Instance()->PlayerInInterior()) {
        return;
    }
    for (Footsteps& surface : footsteps) {
        if (!IsStandingOn(surface)) continue;
        std::vector<SoundPtr>& steps = surface.stepSounds;
        // The pick starts at index 1, which is why two sounds are the least a surface may have.
        // From A B C, picking index 2 plays C and leaves C B A, so B or A comes next.
        std::swap(steps.front(), steps[Random("sound").Range(1, Count(steps))]);
        Play(source, steps.front());
    }
}

void FP_FootSteps::ResetFootstepSounds(AudioSource& source) const {
    for (const Footsteps& surface : footsteps) {
        // Plays the front sound without a swap, so the next ordinary step is sure to differ from
        // it.
        if (IsStandingOn(surface)) Play(source, surface.stepSounds.front());
    }
}

bool FP_FootSteps::IsStandingOn(const Footsteps& surface) const {
    return surface.SurfaceTag == object().Get<FP_Controller>()->SurfaceTag();
}

void FP_FootSteps::Play(AudioSource& source, const SoundPtr& clip) {
    source.clip = clip;
    if (clip && SoundIsOn()) source.Play();
}

}  // namespace corvadine
