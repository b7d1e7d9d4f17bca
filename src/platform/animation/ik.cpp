/*
 * Bends a humanoid's arms towards goals after the animation has posed them. Goals and hints only
 * wait in `arms` until Solve reads them, whereas SetBoneLocalRotation turns its bone at once.
 * Solve blends each goal with the animated pose by its weight, and SolveTwoBoneIk then turns the
 * two bones without stretching them.
 */
#include "platform/animation/ik.h"

#include "platform/animation/animator.h"

namespace corvadine {
namespace {

/// Turns a bone by the shortest way until `tip` lies towards `target`.
void PointAt(Transform& bone, Vec3 tip, Vec3 target) {
    const Vec3 root = bone.Position();
    bone.SetRotation(Normalized(Quat::FromTo(tip - root, target - root) * bone.Rotation()));
}

}  // namespace

void SolveTwoBoneIk(Transform& upper, Transform& lower, const Transform& end, Vec3 goal, Vec3 hint) {
    const Vec3 root = upper.Position();
    const float upperLength = Distance(root, lower.Position());
    const float lowerLength = Distance(lower.Position(), end.Position());
    // Bones of 0.3 and 0.25 can reach 0.05 to 0.55, so a goal 0.8 away gives 0.55 and a straight
    // limb.
    const float reach = Clamp(Distance(root, goal), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    const Vec3 along = Normalized(goal - root);
    // A reach of 0 would be divided by below.
    if (along == Vec3::zero || reach == 0) return;

    Vec3 aside = Normalized(ProjectOnPlane(hint - root, along));
    // A hint in line with the root and the goal picks no side, so any direction across the limb
    // has to do.
    if (aside == Vec3::zero) aside = Quat::LookRotation(along) * Vec3::down;

    // The joint lies on the circle where the spheres around the limb's two ends meet.
    const float advance = (Square(upperLength) - Square(lowerLength) + Square(reach)) / (2 * reach);
    // For lengths 3 and 4 and a reach of 5, `advance` is 18 / 10 = 1.8 and `bulge` is 2.4.
    // Rounding can take a straight limb's difference below 0, whose root would be NaN.
    const float bulge = std::sqrt(std::max(Square(upperLength) - Square(advance), 0.f));
    PointAt(upper, lower.Position(), root + along * advance + aside * bulge);
    // Comes second because it reads the joint and the end where the first turn left them.
    PointAt(lower, end.Position(), root + along * reach);
}

void IkStage::SetBoneLocalRotation(HumanBone bone, Quat rotation) {
    animator.Bone(bone).transform().SetLocalRotation(rotation);
}

void IkStage::SetHandGoal(BodySide side, Pose goal, float positionWeight, float rotationWeight) {
    Arm& arm = arms[static_cast<int>(side)];
    arm.goal = goal;
    arm.positionWeight = positionWeight;
    arm.rotationWeight = rotationWeight;
}

void IkStage::SetElbowHint(BodySide side, Vec3 position, float weight) {
    Arm& arm = arms[static_cast<int>(side)];
    arm.hint = position;
    arm.hintWeight = weight;
}

void IkStage::Solve(BodySide side) {
    const Arm& arm = arms[static_cast<int>(side)];
    // A hint alone does nothing: it only matters when the hand has a position weight.
    if (arm.positionWeight <= 0 && arm.rotationWeight <= 0) return;

    Transform& upper = animator.Bone(OnSide(side, HumanBone::LeftUpperArm)).transform();
    Transform& lower = animator.Bone(OnSide(side, HumanBone::LeftLowerArm)).transform();
    Transform& hand = animator.Bone(OnSide(side, HumanBone::LeftHand)).transform();
    if (arm.positionWeight > 0) {
        SolveTwoBoneIk(upper, lower, hand, Lerp(hand.Position(), arm.goal.position, arm.positionWeight),
                       Lerp(lower.Position(), arm.hint, arm.hintWeight));
    }
    hand.SetRotation(Slerp(hand.Rotation(), arm.goal.rotation, arm.rotationWeight));
}

}  // namespace corvadine
