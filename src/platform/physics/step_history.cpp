/*
 * Switches an object between its true pose, which the steps work on, and a blend that is shown
 * between them. Show writes the blend and remembers it; Restore compares the transform with it to
 * detect what other code has written since, then puts the true pose back. Record shifts the pose
 * that a step has left into the pair.
 */
#include "platform/physics/step_history.h"

#include "platform/physics/detail/identical.h"
#include "platform/physics/physics.h"

namespace corvadine {
namespace {

using detail::Identical;

/// Nothing travels this far in one step.
constexpr float leapMetres = 3;

}  // namespace

void StepHistory::Follow(Transform& transform) {
    followed = &transform;
    previous = current = {transform.LocalPosition(), transform.LocalRotation()};
    Physics::Current().histories.push_back(this);
}

void StepHistory::Stop() {
    if (!followed) return;
    // Needs followed, so it runs before the pointer is cleared.
    Restore();
    std::erase(Physics::Current().histories, this);
    followed = nullptr;
}

void StepHistory::NoteTeleport() {
    if (followed && !showing) previous.position = current.position = followed->LocalPosition();
}

void StepHistory::Restore() {
    const Pose found{followed->LocalPosition(), followed->LocalRotation()};
    // With no blend in place the transform is already true, and the history starts afresh from it.
    if (!std::exchange(showing, false)) {
        previous = current = found;
        return;
    }
    // A position that is no longer the one shown was written from outside. Both ends take it, so
    // the object does not glide there. Rotation is judged apart, so turning an object does not
    // disturb the blending of its position.
    if (!Identical(found.position, shown.position)) previous.position = current.position = found.position;
    if (!Identical(found.rotation, shown.rotation)) previous.rotation = current.rotation = found.rotation;
    Apply(current);
}

void StepHistory::Record() {
    previous = std::exchange(current, {followed->LocalPosition(), followed->LocalRotation()});
    // A step from x = 0 to x = 4 gives 16, which is more than 9, so both ends become 4 and nothing
    // is drawn in between.
    if (SqrDistance(previous.position, current.position) > Square(leapMetres)) previous = current;
}

void StepHistory::Show(float share) {
    showing = true;
    shown.position = Lerp(previous.position, current.position, share);
    // Equal rotations skip the blend, whose rounding could make Apply write to an object that
    // stands still.
    shown.rotation = Identical(previous.rotation, current.rotation) ? current.rotation
                                                                    : Lerp(previous.rotation, current.rotation, share);
    Apply(shown);
}

// Most things stand still, and writing a transform wakes everything below it.
void StepHistory::Apply(const Pose& pose) {
    if (!Identical(followed->LocalPosition(), pose.position) || !Identical(followed->LocalRotation(), pose.rotation))
        followed->SetLocalPose(pose.position, pose.rotation);
}

void Interpolated::OnParentChanged() {
    // The recorded poses are local to the old parent and mean nothing under the new one.
    history.Stop();
    if (IsLive()) history.Follow(transform());
}

}  // namespace corvadine
