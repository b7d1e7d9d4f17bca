#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class VehicleInfo;

/// A garage's trigger. It stores the first three cars that are parked in it, for the next time that
/// the city loads.
class GarageSaveSpace final : public Component {
public:
    /// Garages are numbered from 0 without gaps.
    int garageId = 0;
    Ref<Collider> trigger;

    /// `copy` has taken the place of a car whose body is needed elsewhere.
    void ReplaceVehicle(const VehicleInfo& old, VehicleInfo& copy);

private:
    struct VehicleInsideInfo {
        Ref<VehicleInfo> vehicleInfo;
        Vec3 lastSavedPosition;
    };

    void Validate(Wiring& wiring) const override { wiring.Require(trigger, "trigger"); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Check();
    void Forget(int index);

    /// In the order in which they came.
    std::vector<VehicleInsideInfo> vehiclesInside;
    float lastCheck = 0;
    int lastVehiclesCount = 0;
};

}  // namespace corvadine
