/*
 * Update reads the controls into h, v and a, and StepUpdate hands the latest values to the
 * helicopter.
 */
#include "world/vehicles/heli_input.h"

#include "player/controls/fp_button.h"
#include "player/controls/fp_joystick.h"
#include "world/vehicles/car_camera_look.h"
#include "world/vehicles/heli_controller.h"

namespace corvadine {
namespace {

constexpr float stickDeadZone = 0.15f;

float PastDeadZone(float axis) {
    // Values past the zone are not rescaled: 0.14 gives 0, but 0.15 stays 0.15.
    return std::abs(axis) < stickDeadZone ? 0 : axis;
}

}  // namespace

void HELI_Input::Update() {
    // StepUpdate goes on calling Move without control, so old input left here would keep steering.
    if (!canControl) h = v = a = 0;
    if (!canControl || !heliController) return;

    a = IsPressed(ascendButton) ? 1 : IsPressed(descendButton) ? -1 : 0;
    const Vec3 stick = moveJoystick ? moveJoystick->MoveInput() : Vec3::zero;
    h = PastDeadZone(stick.x);
    v = PastDeadZone(stick.z);
}

void HELI_Input::StepUpdate() {
    if (!heliController) return;
    cameraLook->UpdateCamera();
    if (!heliController->multiplayerControlled) heliController->Move(a, h, v);
    UpdateExitButton(*heliController);
}

}  // namespace corvadine
