#pragma once

#include "platform/ui/sprite.h"

namespace corvadine::content {

// clang-format off
enum class ControlPicture {
    Bullets, Frag, StunGrenade, Reload, Scope, Run, Jump, Crouch,
    Drive, Ride, OpenDoor, CloseDoor, Exit, HandBrake, LookBack, Left, Right, Up, Down,
    Gas, Brake, StickBase, StickKnob,
    None,
};
// clang-format on

/// The whole face of a control, in colour.
SpritePtr SpriteOf(ControlPicture picture);

}  // namespace corvadine::content
