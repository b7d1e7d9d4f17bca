#pragma once

namespace corvadine {

/// The bones of a humanoid by role, parents first. A humanoid animator holds its bones in this order.
enum class HumanBone {
    Hips,
    Chest,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

inline constexpr int humanBoneCount = static_cast<int>(HumanBone::RightFoot) + 1;

enum class BodySide { Left, Right };

/// The bone of that side which mirrors a left one.
constexpr HumanBone OnSide(BodySide side, HumanBone leftBone) {
    constexpr int bonesPerLimb = 3;
    return static_cast<HumanBone>(static_cast<int>(leftBone) + (side == BodySide::Right ? bonesPerLimb : 0));
}

}  // namespace corvadine
