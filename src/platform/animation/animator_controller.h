#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace corvadine {

/// A test of one of an animator's parameters. Names here and in states are constants that outlive every animator.
struct AnimationCondition {
    enum class Test { Trigger, Equals, Differs };

    /// Taking the transition consumes the trigger.
    static AnimationCondition On(std::string_view trigger) { return {trigger, Test::Trigger}; }
    static AnimationCondition If(std::string_view flag) { return {flag, Test::Differs, 0}; }
    static AnimationCondition Unless(std::string_view flag) { return {flag, Test::Equals, 0}; }
    static AnimationCondition Is(std::string_view integer, int value) { return {integer, Test::Equals, value}; }

    std::string_view parameter;
    Test test = Test::Trigger;
    int value = 0;
};

struct AnimationState {
    std::string_view name;
    /// Without one the bones rest, and the state counts as a second long.
    ClipPtr clip;
    /// Metres that one round of the clip walks. Above 0, the clip keeps pace with the object so that feet do not slide.
    float stride = 0;
    /// Plays at its own pace whatever the animator's speed.
    bool steady = false;
};

struct AnimationTransition {
    /// The states that it leaves; with none, any state. One that needs no trigger never restarts its own target.
    std::vector<std::string_view> from;
    std::string_view to;
    std::vector<AnimationCondition> when;
    float fadeSeconds = 0.15f;
    /// The normalised time that the state must have passed.
    float exitTime = 0;
};

/// One state machine. It starts in its first state, and takes the first transition that is open, at most one a frame.
struct AnimationLayer {
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
};

/// What an animator can play. Later layers add their movement to that of the first: a flinch on top of a walk.
struct AnimatorController {
    std::vector<AnimationLayer> layers;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace corvadine
