/*
 * Sets the links in both directions, so that either side can reach the other.
 */
#include "net/sync/mp_vehicle_identity.h"

#include "world/vehicles/vehicle_info.h"

namespace corvadine {

void MPVehicleIdentity::Initialize(MPVehicleInfo& info) {
    mpVehicleInfo = info;
    info.spawnedCar = vehicleInfo;
    vehicleInfo->mpVehicleIdentity = this;
}

}  // namespace corvadine
