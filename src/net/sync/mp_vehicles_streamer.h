#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {

class MPVehicleInfo;
struct VehicleSpawnInfo;

/// Makes a vehicle for each of the server's slots, shows those near the player, and moves all that this client does
/// not drive along the states that it has received.
class MPVehiclesStreamer final : public Component {
public:
    std::vector<VehicleTemplate> allCarTemplates;
    /// Squared metres.
    float streamDistance = 40000;

    /// Fills the slot, and makes its vehicle switched off.
    void SpawnVehicle(const VehicleSpawnInfo& info);
    void ActivateVehiclesLights() { SwitchNightLights(true); }
    void DeactivateVehiclesLights() { SwitchNightLights(false); }

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void StepUpdate() override;

    void Stream(MPVehicleInfo& slot) const;
    void SwitchNightLights(bool on) const;

    /// The next slot to be checked for streaming.
    int streamCount = 0;
};

}  // namespace corvadine
