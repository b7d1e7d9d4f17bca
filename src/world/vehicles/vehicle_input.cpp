/*
 * Shows the driving controls when enabled, and shows or hides the exit button by speed whenever
 * UpdateExitButton is called.
 */
#include "world/vehicles/vehicle_input.h"

#include "platform/ui/image.h"
#include "player/controls/fp_button.h"
#include "player/player_controller.h"
#include "world/vehicles/vehicle_controller.h"

namespace corvadine {
namespace {

/// The fastest at which a driver and a passenger may get out, on the squared scale.
constexpr float driverExitSpeed = 25;
constexpr float passengerExitSpeed = 100;

}  // namespace

void VehicleInput::Validate(Wiring& wiring) const {
    wiring.Require(exitButton, "exitButton");
    wiring.Require(cameraLook, "cameraLook");
}

void VehicleInput::OnEnable() {
    for (Image* image : controlsImages) image->SetEnabled(canControl);
}

bool VehicleInput::IsPressed(const FP_Button* button) {
    return button && button->IsPressed();
}

void VehicleInput::UpdateExitButton(const VehicleController& vehicle) const {
    const bool slow = vehicle.CurrentSpeed <= (vehicle.multiplayerControlled ? passengerExitSpeed : driverExitSpeed);
    // Nothing happens until the state flips, so PreExitVehicle runs once for each slowing down and
    // not at every call. At a CurrentSpeed of 30 a passenger has the button and a driver does not.
    if (slow == exitButton->IsEnabled()) return;
    exitButton->SetEnabled(slow);
    if (slow) PlayerController::Instance()->PreExitVehicle();
}

}  // namespace corvadine
