#pragma once

#include "world/vehicles/car_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {

/// Beside the renderer of a vehicle's body: tells the vehicle whether any camera sees it.
class VehicleVisibility final : public Component {
public:
    Ref<VehicleInfo> vehicleInfo;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(vehicleInfo, "vehicleInfo"); }
    void OnBecameVisible() override { vehicleInfo->visibleToCamera = true; }
    void OnBecameInvisible() override { vehicleInfo->visibleToCamera = false; }
};

/// Beside the renderer that stands for a car far away: while that is drawn, the wheels need not move.
class CarLodInfo final : public Component {
public:
    Ref<CarController> carController;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(carController, "carController"); }
    void OnBecameVisible() override { carController->currentLOD = 1; }
    void OnBecameInvisible() override { carController->currentLOD = 0; }
};

}  // namespace corvadine
