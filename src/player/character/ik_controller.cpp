#include "player/character/ik_controller.h"

#include "core/mode.h"
#include "platform/scene/time.h"

namespace corvadine {
namespace {

/// Metres to the player's right at which an AI points his weapon, so that its side can be seen.
constexpr float aimAside = 0.3f;
/// Degrees. A chest that would have to roll further is left to the animation.
constexpr float steepestRoll = 15;

/// The aim angle at which a remote player's chest does not lean, and how far above and below that it leans fully.
constexpr float uprightAngle = -20;
constexpr float leanRangeUp = 35;
constexpr float leanRangeDown = 20;
constexpr float fullLeanYaw = 5;
constexpr float fullLeanRoll = 20;
/// Per second.
constexpr float chestFollowRate = 10;

}  // namespace

void IKController::OnDisable() {
    aiming = false;
    ikActive = false;
    aimAngle = 0;
}

void IKController::DriveIk(IkStage& stage) {
    if (!ikActive) return;
    if (aiming && targetIsPlayer) {
        TurnChestToTarget(stage);
    } else if (aiming && InMultiplayer()) {
        PitchChest(stage);
    }
    if (rightHandIK) stage.SetHandGoal(BodySide::Right, rightHandIK->transform().WorldPose());
    if (leftHandIK) stage.SetHandGoal(BodySide::Left, leftHandIK->transform().WorldPose());
    if (rightElbowIK) stage.SetElbowHint(BodySide::Right, rightElbowIK->position());
    if (leftElbowIK) stage.SetElbowHint(BodySide::Left, leftElbowIK->position());
}

void IKController::TurnChestToTarget(IkStage& stage) const {
    if (!target) return;
    const Vec3 aimPoint = target->position() + target->transform().Right() * aimAside;
    const Vec3 forward = Normalized(aimPoint - chestTransform->position());
    const Vec3 up = Cross(forward, transform().Right());
    const Quat turn = Inverse(transform().Rotation()) * Quat::LookRotation(forward, up);
    if (std::abs(DeltaAngle(0, turn.EulerAngles().z)) < steepestRoll)
        stage.SetBoneLocalRotation(HumanBone::Chest, turn);
}

void IKController::PitchChest(IkStage& stage) {
    const float above = aimAngle - uprightAngle;
    const float lean = applyOffset ? above / (above >= 0 ? leanRangeUp : leanRangeDown) : 0;
    const Quat wanted = Quat::Euler(-aimAngle, fullLeanYaw * std::abs(lean), -fullLeanRoll * lean);
    rot = Lerp(rot, wanted, chestFollowRate * Time::Delta());
    stage.SetBoneLocalRotation(HumanBone::Chest, rot);
}

}  // namespace corvadine
