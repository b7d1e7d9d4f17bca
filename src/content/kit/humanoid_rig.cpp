/*
 * Keeps the shared skeleton as a table of joints, from which it sums up rest positions and builds
 * the objects of a model. BendLeg is plain trigonometry on the same bone lengths, so its angles
 * fit the legs that the table describes.
 */
#include "content/kit/humanoid_rig.h"

#include <array>

namespace corvadine::content {
namespace {

using enum HumanBone;

struct Joint {
    const char* name;
    HumanBone parent;
    /// From the parent's joint.
    Vec3 offset;
};

// The order must be that of HumanBone, which is used as the index, and a parent must come before
// its children. Hips names itself as parent, so whoever walks up the table has to stop there.
constexpr std::array<Joint, humanBoneCount> joints{{
    {"Hips", Hips, {0, 0.98f, 0}},
    {"Chest", Hips, {0, 0.13f, 0}},
    {"Head", Chest, {0, 0.42f, 0}},
    {"LeftUpperArm", Chest, {-0.205f, 0.32f, 0}},
    {"LeftLowerArm", LeftUpperArm, {0, -upperArmLength, 0}},
    {"LeftHand", LeftLowerArm, {0, -forearmLength, 0}},
    {"RightUpperArm", Chest, {0.205f, 0.32f, 0}},
    {"RightLowerArm", RightUpperArm, {0, -upperArmLength, 0}},
    {"RightHand", RightLowerArm, {0, -forearmLength, 0}},
    {"LeftUpperLeg", Hips, {-0.095f, -0.05f, 0}},
    {"LeftLowerLeg", LeftUpperLeg, {0, -thighLength, 0}},
    {"LeftFoot", LeftLowerLeg, {0, -shinLength, 0}},
    {"RightUpperLeg", Hips, {0.095f, -0.05f, 0}},
    {"RightLowerLeg", RightUpperLeg, {0, -thighLength, 0}},
    {"RightFoot", RightLowerLeg, {0, -shinLength, 0}},
}};

/// The angle of a triangle that lies opposite the side `c`, in degrees.
float CornerAngle(float a, float b, float c) {
    // Rounding, or a target further off than the leg can stretch, may take the cosine past 1 or
    // -1, where acos has no answer. Clamping gives a straight or fully folded joint instead.
    return Degrees(std::acos(Clamp((Square(a) + Square(b) - Square(c)) / (2 * a * b), -1, 1)));
}

}  // namespace

Vec3 RestPosition(HumanBone bone) {
    const Joint& joint = joints[static_cast<int>(bone)];
    return bone == Hips ? joint.offset : RestPosition(joint.parent) + joint.offset;
}

std::vector<Ref<Object>> AddHumanoidBones(Object& model) {
    std::vector<Ref<Object>> bones;
    for (const Joint& joint : joints) {
        // The first joint, Hips, hangs from the model itself; each later one finds its parent
        // among the bones already made.
        Object& parent = bones.empty() ? model : *bones[static_cast<int>(joint.parent)];
        bones.emplace_back(parent.AddChild(joint.name, joint.offset));
    }
    return bones;
}

LegBend BendLeg(float ahead, float below, float solePitch) {
    const float reach = std::hypot(ahead, below);
    // The first term aims the hip at the ankle, and the second swings the thigh further forwards
    // to make room for the knee. For an ankle 0.6 straight below, the thigh gets about -44.4
    // degrees and the shin 90.2.
    const float thigh = -Degrees(std::atan2(ahead, below)) - CornerAngle(thighLength, reach, shinLength);
    const float shin = 180 - CornerAngle(thighLength, shinLength, reach);
    // Pitches add up along the leg, so the foot takes off the other two to keep the sole at
    // `solePitch`. In the example above, a flat sole needs about -45.8.
    return {thigh, shin, solePitch - thigh - shin};
}

}  // namespace corvadine::content
