/*
 * Each opening runs as a routine that tests its reference again after a wait, because the prop can
 * stream out in between. The safe door turns by physics steps until it reaches a yaw, while the
 * drawer slides by frame time.
 */
#include "jobs/framework/moving_props.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"

namespace corvadine {

namespace {

/// In metres, at a metre a second.
constexpr float drawerTravel = 0.15f;

}  // namespace

Routine OpenSafeDoor(Ref<RigidBody> safeDoor, SafeSwing swing, Vec3 speed) {
    if (safeDoor) safeDoor->SetDetectsCollisions(false);
    // The signed difference wraps: from 0 down to 280 it starts at 80, not -280, and at 50 degrees
    // a second it is used up in 1.6 seconds.
    while (safeDoor && DeltaAngle(swing.openYaw, safeDoor->Rotation().EulerAngles().y) > 0) {
        safeDoor->MoveRotation(safeDoor->Rotation() * Quat::Euler(speed * Time::step));
        co_await NextStep();
    }
}

void ShutSafeDoor(RigidBody& safeDoor, SafeSwing swing) {
    safeDoor.SetRotation(Quat::Yaw(swing.closedYaw));
}

Routine OpenDrawer(Ref<Object> drawer, Vec3 closedPosition) {
    for (float slid = 0; slid < drawerTravel;) {
        co_await EndOfFrame();
        if (!drawer) co_return;
        slid += Time::Delta();
        drawer->transform().SetLocalPosition(closedPosition - Vec3::forward * slid);
    }
}

}  // namespace corvadine
