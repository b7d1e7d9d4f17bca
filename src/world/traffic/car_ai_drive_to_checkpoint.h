#pragma once

#include "world/traffic/car_path_driver.h"

namespace corvadine {

/// Drives to a point, stops there, and tells the hub once.
class CarAIDriveToCheckpoint final : public CarPathDriver {
public:
    /// It has arrived within `radius` metres.
    void SetTarget(Vec3 checkpoint, float radius);
    void SetDrivingSettings(float newAggressiveness, float newVigilance, float newMaxSpeed, float newCorneringSpeed);

    Vec3 TargetCheckpoint() const { return targetCheckpoint; }

private:
    void StepUpdate() override;

    Vec3 targetCheckpoint;
    /// In square metres.
    float stopDistance = 15;
    bool targetReached = false;
};

}  // namespace corvadine
