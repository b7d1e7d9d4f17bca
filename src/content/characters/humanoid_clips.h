#pragma once

#include "platform/animation/animator_controller.h"

namespace corvadine::content {

/// Everything that a person can be seen doing, switched by the character parameters.
const ControllerPtr& HumanoidController();

}  // namespace corvadine::content
