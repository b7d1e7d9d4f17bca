#pragma once

#include <vector>

#include "platform/math/vec3.h"

namespace corvadine {

class VehicleInfo;

/// What a garage remembers of a car between runs.
struct StoredVehicle {
    static StoredVehicle Of(const VehicleInfo& vehicle);

    int modelId = 0;
    Vec3 position;
    float yaw = 0;
    int color = 0;
    float fuel = 0;
};

/// Writes the key "garage" + id: seven numbers for each car, each followed by a comma.
void StoreGarage(int garageId, const std::vector<StoredVehicle>& vehicles);

/// The cars of all garages. One whose numbers cannot be read is left out.
std::vector<StoredVehicle> ReadGarages();

}  // namespace corvadine
