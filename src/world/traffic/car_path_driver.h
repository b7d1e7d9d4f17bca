#pragma once

#include <optional>

#include "world/traffic/car_driver.h"

namespace corvadine {

/// A driver that follows the path finder: it slows for sharp corners, swerves round obstacles and backs out of trouble.
class CarPathDriver : public CarDriver {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// One step towards a point of the path. It sets `brake`, to `overspeedBrake` when the car is too fast.
    Controls DriveTowards(std::optional<Vec3> point, float overspeedBrake);
    /// Whether something is so near ahead that the path is bent around it.
    bool IsBlocked() const;

    /// Seconds for which it has wanted to go fast and has not.
    float totalStuckTime = 0;

private:
    bool MustBackUp(float currentSpeed) const;
    void CountStuckTime(const Controls& controls, float currentSpeed, float desiredSpeed);

    /// Rises while the throttle gets the car nowhere and falls while it backs up.
    float stuckTime = 0;
    bool stuck = false;
};

}  // namespace corvadine
