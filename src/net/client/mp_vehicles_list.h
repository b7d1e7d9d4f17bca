#pragma once

#include <array>
#include <memory>

#include "net/client/mp_vehicle_info.h"
#include "net/model/ids.h"

namespace corvadine {

/// The server's vehicles by slot.
class MPVehiclesList {
public:
    static constexpr int Count() { return maxVehicles; }

    /// Takes any number; null unless a vehicle was created in that slot.
    MPVehicleInfo* Vehicle(int id) const { return IsVehicleId(id) ? vehicles[id].get() : nullptr; }
    bool IsValidVehicle(int id) const { return Vehicle(id) != nullptr; }

    /// Replaces whatever the slot held. The model must be one of `vehicleModels`.
    MPVehicleInfo& CreateVehicle(int vehicleId, int modelId, Pose spawn, int color) {
        vehicles.at(vehicleId) = std::make_unique<MPVehicleInfo>(vehicleId, *FindVehicleModel(modelId), spawn, color);
        return *vehicles[vehicleId];
    }
    void ClearAll() { vehicles = {}; }

private:
    std::array<std::unique_ptr<MPVehicleInfo>, maxVehicles> vehicles;
};

}  // namespace corvadine
