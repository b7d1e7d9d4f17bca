#pragma once

#include "platform/base/ref.h"
#include "platform/math/quat.h"

namespace corvadine {

class Object;

/// How the first-person camera moves with the player's steps and landings.
struct HeadBob {
    Ref<Object> MainCamera;
    /// Metres for each cycle of two steps, at a crawl.
    float BobFrequency = 1.5f;
    float BobHeight = 0.3f;
    float BobSwayAngle = 0.5f;
    float BobSideMovement = 0.05f;
    float heightSpeedMultiplier = 0.35f;
    float strideSpeedLengthen = 0.35f;
    float jumpLandMove = 1;
    float jumpLandTilt = 10;
};

/// Follows a body from physics step to physics step, and works out the stride and the landing spring.
class Gait {
public:
    /// Starts afresh here, so that getting here is not felt as a jolt.
    void Reset(Vec3 position);
    void Step(const HeadBob& bob, Vec3 position, float seconds);

    /// The camera's offset from its resting pose.
    Pose CameraOffset(const HeadBob& bob) const;
    /// Grows by 1 with every two steps.
    float Cycle() const { return headBobCycle; }
    float GroundSpeed() const { return flatVelocity; }

private:
    void StepSpring(float verticalJolt, float seconds);

    Vec3 prevPosition;
    Vec3 prevVelocity;
    float flatVelocity = 0;
    float headBobCycle = 0;
    float headBobFade = 0;
    float springPos = 0;
    float springVelocity = 0;
};

}  // namespace corvadine
