#pragma once

#include <optional>

#include "content/vehicles/car_body.h"
#include "content/vehicles/coachwork.h"
#include "content/vehicles/vehicle_sounds.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine::content {

/// How a car drives, in a driver's terms.
struct Handling {
    float kilograms;
    /// The network cannot carry more than 153.
    float topKph;
    /// Metres per second squared, at full torque.
    float pull;
    CarController::CarDriveType drive;
    EngineKind engine;
    /// Sideways, compared with the saloon's.
    float grip = 1;
    float springHz = 1.65f;
};

/// One model of car. Its row in `vehicleModels` gives its seats.
struct CarDesign {
    int modelId;
    const char* name;
    CarBody body;
    Handling handling;
    /// As many as the row's `colors`, as the server picks among them by index. Empty for a fixed livery, whose body and
    /// roof then have the two colours below.
    std::vector<Color> paints{};
    Color livery = Color::white;
    Color liveryRoof = livery;
    /// Adds what only this model has.
    void (*dress)(Coachwork&, const CarBody&) = nullptr;
    VehicleInfo::VehicleType type = VehicleInfo::VehicleType::CivilianCar;
    /// The middle of its flashing lights.
    std::optional<Vec3> lightBar{};
};

/// The cars, by rising id: a design for each of `vehicleModels` but the helicopter.
const std::vector<CarDesign>& CarDesigns();
/// Null when none has that id.
const CarDesign* FindCarDesign(int modelId);

}  // namespace corvadine::content
