#pragma once

#include "world/vehicles/vehicle_input.h"

namespace corvadine {

class CarController;
class PoliceSiren;

/// Turns the car's touch buttons into pedals and steering, and works the siren for its menu.
class CAR_Input final : public VehicleInput {
public:
    Ref<FP_Button> gasButton;
    Ref<FP_Button> brakeButton;
    Ref<FP_Button> steerLeft;
    Ref<FP_Button> steerRight;
    Ref<FP_Button> handBrake;
    Ref<FP_Button> sirenButton;

    /// Set when the player gets in; the siren is empty on a car without one.
    Ref<CarController> carController;
    Ref<PoliceSiren> policeSiren;

    // The siren menu's buttons.
    void StartStopPoliceSiren();
    void PoliceHorn();
    /// 0 switches "lights only"; 1 is wail, 2 yelp and 3 priority.
    void SetSirenType(int type);

private:
    void OnEnable() override;
    void Update() override;
    void StepUpdate() override;

    /// Whether there is a siren, and the last command to it is old enough.
    bool TakeSirenCommand(float pauseSeconds);
    void RunSelectedSiren() const;
    void SendSirenCode(int code) const;

    /// Steering, gas (or below 0 the brake), and the handbrake.
    float h = 0;
    float v = 0;
    float hbrake = 0;
    /// When the siren last got a command.
    float cooldown = 0;
};

}  // namespace corvadine
