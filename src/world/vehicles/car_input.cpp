/*
 * Turns held buttons into pedal and steering values each frame, and hands them to the car in the
 * physics step. The steering that the car really applied comes back and is where the next frame
 * goes on from. Siren commands share one cooldown, act on the local siren first and are then sent
 * to the other players.
 */
#include "world/vehicles/car_input.h"

#include "hud/dialogs/dialogs_ui.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "player/controls/fp_button.h"
#include "world/vehicles/car_camera_look.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/police_siren.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

// Not scaled by time, unlike the steering: a held pedal goes from 0 to 1 in ten frames.
constexpr float pedalTravelPerFrame = 0.1f;
constexpr float steeringPerSecond = 6;

// Seconds that must have passed since the siren's last command.
constexpr float switchPause = 0.3f;
constexpr float typePause = 0.2f;
constexpr int lightsOnlyChoice = 0;

/// Grows towards the side that is pressed, starting from the middle if it was on the other.
float Pushed(float value, float amount) {
    // With 0.4 and -0.1 the result is -0.1, not 0.3, so a change of side answers at once. The sum
    // is not limited here.
    return (value * amount < 0 ? 0 : value) + amount;
}

}  // namespace

void CAR_Input::StartStopPoliceSiren() {
    if (!TakeSirenCommand(switchPause)) return;
    if (policeSiren->IsStarted()) {
        policeSiren->StopSiren(false);
        SendSirenCode(VehicleUpdateInfo::sirenOff);
    } else {
        RunSelectedSiren();
    }
    DialogsUI::Instance()->UpdatePoliceSirenController(*policeSiren);
}

void CAR_Input::PoliceHorn() {
    if (!TakeSirenCommand(switchPause)) return;
    policeSiren->SirenHorn();
    SendSirenCode(VehicleUpdateInfo::sirenHorn);
}

void CAR_Input::SetSirenType(int type) {
    if (!TakeSirenCommand(typePause)) return;

    const bool wasLightsOnly = policeSiren->IsLightsOnly();
    if (type != lightsOnlyChoice) policeSiren->SetSirenType(static_cast<PoliceSiren::SirenType>(type - 1));
    // Choosing a sound also ends "lights only", while choice 0 toggles it and keeps the selected
    // sound.
    if (type == lightsOnlyChoice || wasLightsOnly) policeSiren->ToggleLightsOnly();

    DialogsUI::Instance()->UpdatePoliceSirenController(*policeSiren);
    // A siren that is off only remembers the choice; one that is running has to be started again
    // and its new code sent.
    if (policeSiren->IsStarted()) RunSelectedSiren();
}

void CAR_Input::OnEnable() {
    VehicleInput::OnEnable();
    canControl ? StatsUI::Instance()->ShowCarFuel() : StatsUI::Instance()->HideCarFuel();
}

void CAR_Input::Update() {
    // `StepUpdate` does not look at `canControl`, so without these zeros the car would keep its
    // last input.
    if (!canControl) h = v = hbrake = 0;
    if (!canControl || !carController) return;

    // The brake wins if both pedals are held, as left does over right below.
    const float pedal = IsPressed(brakeButton) ? -1 : IsPressed(gasButton) ? 1 : 0;
    v = pedal == 0 ? 0 : Pushed(v, pedal * pedalTravelPerFrame);
    hbrake = IsPressed(handBrake) ? 1 : 0;

    const float side = IsPressed(steerLeft) ? -1 : IsPressed(steerRight) ? 1 : 0;
    const float turn = steeringPerSecond * Time::Delta();
    h = side == 0 ? MoveTowards(h, 0, turn) : Pushed(h, side * turn);

    if (policeSiren && sirenButton && sirenButton->OnRelease()) {
        DialogsUI::Instance()->UpdatePoliceSirenController(*policeSiren);
        DialogsUI::Instance()->ShowPoliceSirenController();
    }
}

void CAR_Input::StepUpdate() {
    if (!carController) return;
    cameraLook->UpdateCamera();
    // One value serves both pedals: above 0 it is gas, below 0 the brake.
    if (!carController->multiplayerControlled) h = carController->Move(h, v, v, hbrake);
    UpdateExitButton(*carController);
}

bool CAR_Input::TakeSirenCommand(float pauseSeconds) {
    // A refused command does not restart the pause. A quarter of a second after a command the type
    // can be changed, but the horn is still refused.
    if (Time::Now() - cooldown < pauseSeconds) return false;
    cooldown = Time::Now();
    return policeSiren;
}

void CAR_Input::RunSelectedSiren() const {
    policeSiren->StartSiren();
    // The same numbers as the menu's choices, from 1 up.
    SendSirenCode(static_cast<int>(policeSiren->GetSirenType()) + 1);
}

void CAR_Input::SendSirenCode(int code) const {
    if (const MPVehicleInfo* record = carController ? carController->vehicleInfo->NetworkRecord() : nullptr)
        MPClient::Instance()->SendVehicleSirenChange(record->vehicleId, code);
}

}  // namespace corvadine
