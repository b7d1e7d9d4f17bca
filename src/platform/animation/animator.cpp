/*
 * Plays a controller's layers on a list of bones. Animation first calls Animate on the live
 * animators and only then ApplyIk, so IK works on finished poses. Animate measures how the object
 * moved, advances the layers with that speed and writes their combined pose to the bones.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation.h"
#include "platform/animation/ik.h"
#include "platform/base/lists.h"

namespace corvadine {
namespace {

/// Evens out movement that arrives in physics steps or network packets.
constexpr float speedSmoothingSeconds = 0.12f;
/// Metres a second. Anything faster was a teleport.
constexpr float fastestGroundSpeed = 40;

}  // namespace

void Animator::SetBones(const std::vector<Ref<Object>>& newBones) {
    bones.clear();
    for (const Ref<Object>& bone : newBones) {
        bones.push_back({bone, {bone->transform().LocalPosition(), bone->transform().LocalRotation()}});
    }
    // The layers are built for a given number of bones and PoseBones indexes them by bone, so a
    // new list needs new layers.
    Rewind();
}

void Animator::SetController(ControllerPtr newController) {
    controller = std::move(newController);
    Rewind();
    PoseBones();
}

void Animator::SetTrigger(std::string_view name) {
    // Rewind clears the parameters on deactivation; a trigger set after that would still be
    // waiting when the object comes back.
    if (object().IsActive()) parameters.Set(name, 1);
}

AnimationStateInfo Animator::CurrentState() const {
    return layers.empty() ? AnimationStateInfo{} : layers.front().Current();
}

void Animator::OnEnable() {
    // Movement made while the component was disabled must not count as speed.
    lastPosition = position();
    groundVelocity = {};
    Animation::Current().Add(*this);
}

void Animator::OnDisable() {
    if (!object().IsActive()) Rewind();
}

void Animator::Rewind() {
    parameters.Clear();
    layers.clear();
    if (!controller) return;
    for (const AnimationLayer& layer : controller->layers) layers.emplace_back(layer, Count(bones));
}

void Animator::Animate(float seconds) {
    MeasureGroundSpeed(seconds);
    // Sidestepping counts as going forwards.
    const bool backwards = Dot(Normalized(groundVelocity), transform().Forward()) < -0.5f;
    // The -0.5 above is the cosine of 120 degrees, so only movement further than that from the
    // facing direction gets a negative speed.
    const float groundSpeed = backwards ? -Length(groundVelocity) : Length(groundVelocity);
    for (LayerPlayer& layer : layers) layer.Advance(parameters, {seconds, speed, groundSpeed});
    PoseBones();
}

void Animator::MeasureGroundSpeed(float seconds) {
    const Vec3 moved = (position() - lastPosition).WithY(0);
    lastPosition = position();
    // In a step of 0.02 s, a move of 0.8 m or more is dropped and the earlier velocity stays. A
    // step of 0 seconds also ends here, before the division.
    if (Length(moved) >= fastestGroundSpeed * seconds) return;
    groundVelocity = Lerp(groundVelocity, moved / seconds, seconds / speedSmoothingSeconds);
}

void Animator::PoseBones() {
    if (layers.empty()) return;
    for (int i = 0; i < Count(bones); ++i) {
        if (!bones[i].object) continue;
        // Clips hold departures from the rest pose, so each frame starts from it again; starting
        // from the bone's present pose would pile the layers up frame after frame.
        Pose pose = bones[i].rest;
        for (const LayerPlayer& layer : layers) {
            if (layer.IsAtRest()) continue;
            pose.position += layer.Bones()[i].position;
            pose.rotation *= layer.Bones()[i].rotation;
        }
        bones[i].object->transform().SetLocalPose(pose.position, pose.rotation);
    }
}

void Animator::ApplyIk() {
    if (!ikDriver || !ikDriver->IsLive()) return;
    IkStage stage(*this);
    ikDriver->DriveIk(stage);
    stage.Solve(BodySide::Right);
    stage.Solve(BodySide::Left);
}

}  // namespace corvadine
