#pragma once

#include <vector>

#include "platform/animation/human_bone.h"
#include "platform/scene/object.h"

namespace corvadine::content {

// The one skeleton that everybody shares: 1.8 m tall, feet on the origin, facing z, arms hanging. No bone is turned at
// rest, so positive pitch swings any limb backwards and leans the trunk forwards.

inline constexpr float thighLength = 0.43f;
inline constexpr float shinLength = 0.42f;
inline constexpr float upperArmLength = 0.29f;
inline constexpr float forearmLength = 0.27f;

/// -1 on the left, 1 on the right.
constexpr float SideSign(BodySide side) {
    return side == BodySide::Left ? -1.f : 1.f;
}

/// Where a bone's joint rests, from the feet.
Vec3 RestPosition(HumanBone bone);

/// Builds the bones below `model` and returns them in the order of HumanBone.
std::vector<Ref<Object>> AddHumanoidBones(Object& model);

/// The pitches of a leg's three bones, in degrees.
struct LegBend {
    float thigh = 0;
    float shin = 0;
    float foot = 0;
};

/// Puts the ankle `ahead` of and `below` the hip joint, with the sole tipped toes-down by `solePitch`.
LegBend BendLeg(float ahead, float below, float solePitch = 0);

}  // namespace corvadine::content
