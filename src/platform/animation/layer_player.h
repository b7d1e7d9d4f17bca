#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/animation/animation_parameters.h"

namespace corvadine {

/// Where a state machine stands.
struct AnimationStateInfo {
    std::string_view name;
    /// Rounds of the clip played so far. It runs on past 1, also when the clip does not loop.
    float normalizedTime = 0;
};

/// Runs one layer of a controller for one animator.
class LayerPlayer {
public:
    /// How much time has passed, and how fast the animated object is going.
    struct Tick {
        float seconds = 0;
        float playbackSpeed = 1;
        /// Metres a second; negative when it backs away.
        float groundSpeed = 0;
    };

    LayerPlayer(const AnimationLayer& layer, int boneCount);

    void Advance(AnimationParameters& parameters, Tick tick);
    /// During a fade this is still the state being left.
    AnimationStateInfo Current() const;
    /// Each bone's departure from its rest pose.
    std::span<const Pose> Bones() const { return bones; }
    /// Nothing departs from the rest pose.
    bool IsAtRest() const { return !IsFading() && !playing.state->clip; }

private:
    struct Playback {
        const AnimationState* state = nullptr;
        float time = 0;

        void Advance(Tick tick);
    };

    bool IsFading() const { return fadeLeft > 0; }
    bool MayLeaveBy(const AnimationTransition& transition) const;
    void Enter(const AnimationTransition& transition);
    void Sample();

    const AnimationLayer* layer;
    Playback playing;
    Playback leaving;
    float fadeSeconds = 0;
    float fadeLeft = 0;
    std::vector<Pose> bones;
    /// The pose at which the fade began, so that one fade can cut into another without a jump.
    std::vector<Pose> fadeStart;
};

}  // namespace corvadine
