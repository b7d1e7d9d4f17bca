/*
 * Derives a body's velocity from its change of position at each physics step, and from that drives
 * a stride cycle and a damped spring. The camera's offset is then computed from both without
 * changing them, so it may be asked for at any time.
 */
#include "player/movement/head_bob.h"

namespace corvadine {
namespace {

constexpr float springElastic = 1.1f;
constexpr float springDampen = 0.8f;
constexpr float springReachMetres = 0.3f;
constexpr float springRestThreshold = 0.05f;
constexpr float slowestBobbingSpeed = 0.1f;

}  // namespace

void Gait::Reset(Vec3 position) {
    prevPosition = position;
    prevVelocity = {};
}

void Gait::Step(const HeadBob& bob, Vec3 position, float seconds) {
    const Vec3 velocity = (position - prevPosition) / seconds;
    StepSpring(velocity.y - prevVelocity.y, seconds);
    prevPosition = position;
    prevVelocity = velocity;

    flatVelocity = Length(velocity.XZ());
    const float strideLengthen = 1 + flatVelocity * bob.strideSpeedLengthen;
    // At 6 metres a second with the default values the stride factor is 3.1, which gives 6 / 3.1 /
    // 1.5, or about 1.3 cycles a second.
    headBobCycle += flatVelocity / strideLengthen * seconds / bob.BobFrequency;
    headBobFade = Lerp(headBobFade, flatVelocity >= slowestBobbingSpeed ? 1.f : 0.f, seconds);
}

Pose Gait::CameraOffset(const HeadBob& bob) const {
    const float phase = 2 * pi * headBobCycle;
    const float sway = std::cos(phase);
    // The squared sine peaks twice in a cycle, once for each foot, and is at most 0.25 before the
    // scaling by speed.
    const float bounce = Square(0.5f * std::sin(phase)) * headBobFade * (1 + flatVelocity * bob.heightSpeedMultiplier);
    return {{-bob.BobSideMovement * sway, springPos * bob.jumpLandMove + bounce * bob.BobHeight, 0},
            Quat::Euler(-springPos * bob.jumpLandTilt, 0, sway * bob.BobSwayAngle * headBobFade)};
}

void Gait::StepSpring(float verticalJolt, float seconds) {
    // Landing at 8 metres a second is a jolt of +8, which sends a resting spring down at 6.4.
    springVelocity = (springVelocity - verticalJolt - springPos * springElastic) * springDampen;
    springPos = Clamp(springPos + springVelocity * seconds, -springReachMetres, springReachMetres);
    // Both must be small: a spring that swings through its middle has almost no offset but is
    // still moving.
    if (std::abs(springVelocity) < springRestThreshold && std::abs(springPos) < springRestThreshold) {
        springVelocity = springPos = 0;
    }
}

}  // namespace corvadine
