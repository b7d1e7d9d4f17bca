#pragma once

#include <vector>

#include "net/model/vehicle_history.h"
#include "net/model/vehicle_models.h"
#include "platform/base/ref.h"

namespace corvadine {

class VehicleInfo;

/// One of the server's vehicles. It is Tracked, so that what refers to it lets go when the table is cleared.
class MPVehicleInfo : public VehicleHistory, public Tracked {
public:
    /// A `color` of -1 picks one of the model's at random.
    MPVehicleInfo(int vehicleId, const VehicleModelInfo& model, Pose spawn, int color);

    /// 1 while this client drives the vehicle and uploads its state.
    int Authority() const { return authority; }
    /// Whatever the value, the next upload waits until the vehicle changes.
    void SetAuthority(int value);

    bool IsHelicopter() const { return modelInfo.IsHelicopter(); }
    bool IsPoliceVehicle() const { return modelInfo.police; }
    bool HasDriver() const { return seats[0] != 0; }

    /// Percent.
    float Fuel() const { return fuel; }
    void SetFuel(float value) { fuel = Clamp(value, 0, 100); }

    const int vehicleId;
    const VehicleModelInfo& modelInfo;
    const int color;
    /// Who sits in each of the model's seats, the driver first; 0 for nobody.
    std::vector<int> seats;
    int siren = VehicleUpdateInfo::sirenOff;
    Ref<VehicleInfo> spawnedCar;
    /// Upload ticks in a row without a change.
    int thresEvades = 0;

private:
    int authority = 0;
    float fuel = 0;
};

}  // namespace corvadine
