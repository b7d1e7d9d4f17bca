#pragma once

#include "world/vehicles/vehicle_input.h"

namespace corvadine {

class FP_Joystick;
class HeliController;

/// Flies the helicopter by its stick and its climb and descend buttons.
class HELI_Input final : public VehicleInput {
public:
    Ref<FP_Joystick> moveJoystick;
    Ref<FP_Button> ascendButton;
    Ref<FP_Button> descendButton;

    /// Set when the player gets in.
    Ref<HeliController> heliController;

private:
    void Update() override;
    void StepUpdate() override;

    /// Turning, moving forwards and climbing, each -1..1.
    float h = 0;
    float v = 0;
    float a = 0;
};

}  // namespace corvadine
