/*
 * Turns the object part of the way towards its target on each call; at the default speed 0.02
 * seconds give a share of 10 * 0.02 = 0.2.
 */
#include "player/camera/camera_follow_target.h"

namespace corvadine {

void CameraFollowTarget::LookAtTarget(float seconds) {
    if (!objectToFollow) return;
    const Quat facing = Quat::LookRotation(objectToFollow->position() - position());
    transform().SetRotation(Lerp(transform().Rotation(), facing, lookSpeed * seconds));
}

}  // namespace corvadine
