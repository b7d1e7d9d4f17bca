#pragma once

#include "content/vehicles/car_design.h"
#include "platform/physics/collision_mesh.h"

namespace corvadine::content {

struct CarMeshes : VehicleMeshes {
    /// About its hub, and alike from both sides.
    MeshPtr wheel;
    CollisionMeshPtr hull;
};

/// All are made at the first call. The design must have a row in `vehicleModels`, which counts its seats.
const CarMeshes& MeshesOf(const CarDesign& design);

}  // namespace corvadine::content
