#pragma once

#include "net/client/mp_vehicle_info.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Links a vehicle in the city to the server's slot that it shows.
class MPVehicleIdentity final : public Component {
public:
    /// Ties the vehicle and the slot to each other.
    void Initialize(MPVehicleInfo& info);

    /// On the same object.
    Ref<VehicleInfo> vehicleInfo;
    /// Empty in single-player.
    Ref<MPVehicleInfo> mpVehicleInfo;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(vehicleInfo, "vehicleInfo"); }
};

}  // namespace corvadine
