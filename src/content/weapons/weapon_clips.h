#pragma once

#include "platform/animation/animator_controller.h"

namespace corvadine::content {

/// The bones of a first-person weapon. The others hang from the body.
enum class WeaponBone { Body, Magazine, Action, LooseRound };

/// Two controllers with the same states, which the same parameters keep in step.
struct WeaponControllers {
    ControllerPtr hands;
    ControllerPtr weapon;
};

/// Recorded at the first call for each weapon. Main thread only.
const WeaponControllers& ControllersOf(int weaponIndex);

/// Sways, raises and lowers the one bone that carries the hands.
const ControllerPtr& RigController();

}  // namespace corvadine::content
