/*
 * Steps one layer's state machine and turns it into a pose. Advance tries the transitions in their
 * listed order, moves the clocks on, and then samples into `bones`. A fade blends out of a frozen
 * copy of `bones`, so the clock of the state being left only serves what Current reports. The
 * player points into the layer, which must therefore outlive it.
 */
#include "platform/animation/layer_player.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace corvadine {
namespace {

/// How far a stride may stray from its recorded pace to keep up with the ground.
constexpr float slowestPace = 0.35f;
constexpr float fastestPace = 2.2f;

bool NeedsTrigger(const AnimationTransition& transition) {
    return std::ranges::any_of(transition.when, [](const AnimationCondition& condition) {
        return condition.test == AnimationCondition::Test::Trigger;
    });
}

}  // namespace

void LayerPlayer::Playback::Advance(Tick tick) {
    float roundsPerSecond = state->clip ? 1 / state->clip->duration : 1;
    if (state->stride > 0) {
        // How many times faster than the recorded clip the object moves. With a stride of 1.5 m, a
        // clip of one second and a ground speed of -3 m/s, the pace is 2 and the clip runs
        // backwards at 2 rounds a second.
        const float pace = std::abs(tick.groundSpeed) / state->stride / roundsPerSecond;
        roundsPerSecond *= Sign(tick.groundSpeed) * Clamp(pace, slowestPace, fastestPace);
    }
    time += roundsPerSecond * tick.seconds * (state->steady ? 1 : tick.playbackSpeed);
}

// A layer needs at least one state, or `at` throws.
LayerPlayer::LayerPlayer(const AnimationLayer& layer, int boneCount)
    : layer(&layer), playing{&layer.states.at(0)}, bones(boneCount) {
    Sample();
}

// Transitions come before time moves on, so the game always gets one frame in which to see that a state has ended.
void LayerPlayer::Advance(AnimationParameters& parameters, Tick tick) {
    for (const AnimationTransition& transition : layer->transitions) {
        // The order matters: Take consumes triggers, so it may only run once the state allows the
        // transition.
        if (MayLeaveBy(transition) && parameters.Take(transition.when)) {
            Enter(transition);
            break;
        }
    }
    playing.Advance(tick);
    if (IsFading()) {
        leaving.Advance(tick);
        fadeLeft -= tick.seconds;
    }
    Sample();
}

AnimationStateInfo LayerPlayer::Current() const {
    const Playback& current = IsFading() ? leaving : playing;
    return {current.state->name, current.time};
}

bool LayerPlayer::MayLeaveBy(const AnimationTransition& transition) const {
    if (transition.exitTime > 0 && playing.time <= transition.exitTime) return false;
    if (!transition.from.empty()) return Contains(transition.from, playing.state->name);
    return transition.to != playing.state->name || NeedsTrigger(transition);
}

void LayerPlayer::Enter(const AnimationTransition& transition) {
    const auto target = std::ranges::find(layer->states, transition.to, &AnimationState::name);
    if (target == layer->states.end()) return LogError("There is no animation state \"{}\"", transition.to);

    leaving = playing;
    // From one gait to another the same foot stays in front.
    const bool keepsStep = playing.state->stride > 0 && target->stride > 0;
    // A walk left at 3.4 rounds enters the run at 0.4.
    playing = {&*target, keepsStep ? Repeat(playing.time, 1) : 0};
    // With a fade of 0 the layer is not fading, and the new state shows at once.
    fadeSeconds = fadeLeft = transition.fadeSeconds;
    fadeStart = bones;
}

void LayerPlayer::Sample() {
    std::ranges::fill(bones, Pose{});
    if (playing.state->clip) playing.state->clip->Sample(playing.time, bones);
    if (!IsFading()) return;

    // Grows from 0 at the start of the fade to 1 at its end. The return above keeps `fadeSeconds`
    // from being 0 here.
    const float weight = SmoothStep(1, 0, fadeLeft / fadeSeconds);
    for (int i = 0; i < Count(bones); ++i) bones[i] = Lerp(fadeStart[i], bones[i], weight);
}

}  // namespace corvadine
