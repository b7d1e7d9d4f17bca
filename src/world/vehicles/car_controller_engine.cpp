/*
 * Switches the car between driving and parked, and burns its fuel while it runs. Starting and
 * stopping both give the body back its gravity and its initial drag before they change the effects
 * and sounds or lights. A stop takes the drive torque off the wheels, and on a networked car it
 * may also brake them for a second.
 */
#include "core/game_manager.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_vehicle_info.h"
#include "platform/physics/rigid_body.h"
#include "world/vehicles/car_audio.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/police_siren.h"
#include "world/vehicles/vehicle_streamer.h"
#include "world/vehicles/wheel_effects.h"

namespace corvadine {
namespace {

constexpr float parkingBrakeTorque = 99999;
constexpr float parkingBrakeSeconds = 1;

/// Fuel burns in step with the speed between these two, on the squared scale.
constexpr float idlingSpeed = 100;
// Compared with `CurrentSpeed`, which grows with the square of the speed: on a car in mph, 116 mph
// is 116 * 116 / 2.236936, or about 6000.
constexpr float thirstiestSpeed = 6000;
constexpr float mostFuelPerSecond = 0.4f;

/// The gauge blinks from this little fuel down, and so is refreshed more often.
constexpr float lowFuel = 20;
constexpr float gaugeSeconds = 1;
constexpr float lowGaugeSeconds = 0.2f;

}  // namespace

void CarController::PowerEngine(bool start, bool enableCarving) {
    if (start) {
        if (!EngineStarted) StartEngine();
        return;
    }
    if (EngineStarted) StopEngine(enableCarving);
    // Reached even if the engine was already off, so a repeated stop still clears the torque.
    DriveWheels(0);
    if (selfDrive) SetBrakeTorque(parkingBrakeTorque);
}

void CarController::CalculateFuel() {
    if (vehicleInfo->IsPoliceVehicle() && GameManager::Instance()->playerTeam != GameManager::Robber) return;

    const float thirst = Clamp(CurrentSpeed, idlingSpeed, thirstiestSpeed) / thirstiestSpeed;
    // At a `CurrentSpeed` of 3000 the thirst is 0.5, which burns 0.2 a second. A standing car
    // counts as 100 and burns about 0.007.
    vehicleInfo->SetFuel(vehicleInfo->GetFuel() - Time::step * thirst * mostFuelPerSecond);

    if (Time::Now() - lastFuelUpdate <= (vehicleInfo->GetFuel() <= lowFuel ? lowGaugeSeconds : gaugeSeconds)) return;
    lastFuelUpdate = Time::Now();
    StatsUI::Instance()->UpdateCarFuel(vehicleInfo->GetFuel());
}

void CarController::StartEngine() {
    RestoreBody();
    for (WheelEffects* effects : m_WheelEffects) effects->SetEnabled(!selfDrive);
    if (IsPlayerDriven()) {
        vehicleInfo->carAudio->AudioSettings(1, 0.5f, AudioSource::RollOff::Logarithmic);
    } else {
        vehicleInfo->carAudio->AudioSettings(0.7f, 1, AudioSource::RollOff::Logarithmic);
    }
    SetOff();
    // A stolen patrol car makes room for another in the traffic.
    if (!selfDrive && vehicleInfo->vehicleType == VehicleInfo::VehicleType::PoliceCar) vehicleInfo->LeaveTraffic();
}

void CarController::StopEngine(bool enableCarving) {
    RestoreBody();
    for (WheelEffects* effects : m_WheelEffects) effects->SetEnabled(false);
    vehicleInfo->HideBrakeLights();
    vehicleInfo->HideReverseLights();
    if (vehicleInfo->policeSiren) vehicleInfo->policeSiren->StopSiren(true);
    Park(enableCarving);

    const MPVehicleInfo* record = vehicleInfo->NetworkRecord();
    // With a network record, only an authority of 1 lets this code halt the body. Without one the
    // body is halted too, but no routine follows.
    if (record && record->Authority() != 1) return;
    m_Rigidbody->SetVelocity({});
    m_Rigidbody->SetAngularVelocity({});
    if (record) Run(EngineStopWheels());
}

void CarController::RestoreBody() const {
    m_Rigidbody->useGravity = true;
    m_Rigidbody->drag = initialDrag;
    m_Rigidbody->angularDrag = initialAngularDrag;
}

Routine CarController::EngineStopWheels() {
    SetBrakeTorque(parkingBrakeTorque);
    co_await Seconds(parkingBrakeSeconds);
    // An engine started within that second keeps whatever brake torque has been set since.
    if (!EngineStarted) SetBrakeTorque(0);
}

}  // namespace corvadine
