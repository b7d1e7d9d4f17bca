/*
 * Sets up a vehicle at its spawn pose and restarts its count of unchanged upload ticks whenever
 * authority is assigned.
 */
#include "net/client/mp_vehicle_info.h"

#include "platform/math/random.h"

namespace corvadine {
namespace {

// Metres per second.
constexpr float carTopSpeed = 40;
constexpr float helicopterTopSpeed = 43;

constexpr int longUnchanged = 9999;

}  // namespace

// `model` is kept by reference and must outlive the vehicle.
MPVehicleInfo::MPVehicleInfo(int vehicleId, const VehicleModelInfo& model, Pose spawn, int color)
    : VehicleHistory(model.IsHelicopter() ? helicopterTopSpeed : carTopSpeed),
      vehicleId(vehicleId),
      modelInfo(model),
      color(color == -1 ? RandomStream("vehicle colours", vehicleId).Range(0, model.colors) : color),
      seats(model.seats),
      thresEvades(longUnchanged) {
    // The first two entries share the spawn pose, so there is no movement between them.
    positions[0] = positions[1] = {.forVehicle = vehicleId, .position = spawn.position, .rotation = spawn.rotation};
}

void MPVehicleInfo::SetAuthority(int value) {
    authority = value;
    thresEvades = longUnchanged;
}

}  // namespace corvadine
