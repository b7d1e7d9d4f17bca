#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// Eases the vehicle camera round to face what it follows.
class CameraFollowTarget final : public Component {
public:
    Ref<Object> objectToFollow;
    /// Per second.
    float lookSpeed = 10;

    void LookAtTarget(float seconds);
};

}  // namespace corvadine
