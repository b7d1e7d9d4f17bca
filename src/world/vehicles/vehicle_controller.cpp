/*
 * Holds what vehicles do alike when they set off, park or drop out of the world. SetOff and Park
 * are a pair that switches the driver figure, the night lights and the navigation obstacle.
 */
#include "world/vehicles/vehicle_controller.h"

#include "core/mode.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/rigid_body.h"
#include "world/sky/sky_manager.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

constexpr float belowTheWorld = -10;
// On a squared scale, so about 5.9 metres.
constexpr float restrictedSqrMetres = 35;

}  // namespace

void VehicleController::Validate(Wiring& wiring) const {
    wiring.Require(vehicleInfo, "vehicleInfo");
    wiring.Require(m_Rigidbody, "m_Rigidbody");
}

void VehicleController::GuardAgainstFalling() const {
    if (!IsPlayerDriven() || !EngineStarted || position().y >= belowTheWorld) return;
    // Without gravity and with some drag the vehicle slows down instead of falling ever faster.
    m_Rigidbody->useGravity = false;
    m_Rigidbody->drag = m_Rigidbody->angularDrag = 1;
}

void VehicleController::SetOff() {
    EngineStarted = true;
    vehicleInfo->driverFigure->SetActive(true);
    if (SkyManager::Instance()->LightsOn()) vehicleInfo->ShowNightLights();

    if (!InSingleplayer()) return;
    // Park may have switched the obstacle off, so it is switched on again here.
    vehicleInfo->carObstacle->SetEnabled(true);
    vehicleInfo->DisableNavigationCarving();
}

void VehicleController::Park(bool enableCarving) {
    EngineStarted = false;
    vehicleInfo->driverFigure->SetActive(false);
    vehicleInfo->HideNightLights();

    const VehicleStreamer* streamer = VehicleStreamer::Instance();
    if (!streamer) return;
    // This comes before enableCarving: close to a restricted area the obstacle goes off whatever
    // the caller asked for.
    if (streamer->IsInRestrictedArea(position()) <= restrictedSqrMetres) {
        vehicleInfo->carObstacle->SetEnabled(false);
    } else if (enableCarving) {
        vehicleInfo->EnableNavigationCarving();
    }
}

}  // namespace corvadine
