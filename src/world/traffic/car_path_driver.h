#pragma once

#include <optional>

#include "world/traffic/car_driver.h"

namespace corvadine {

/// A driver that follows the path finder: it slows for sharp corners, swerves round obstacles and backs out of trouble.
class CarPathDriver : public CarDriver {
protected:
    /// Drag that it adds within this many times the squared stop distance of a place where it will stop.
    static constexpr float approachBrake = 0.3f;
    static constexpr float approachRange = 5;

    void OnEnable() override;
    void OnDisable() override;

    /// One step along the path to a place. It sets `brake`, to `overspeedBrake` when the car is too fast.
    /// If it is to stop within `stopRadius` metres of the place, it is down to its cornering speed by then, and it
    /// also slows for vehicles in its way. Without one it is racing.
    Controls DriveTowards(Vec3 destination, float overspeedBrake, std::optional<float> stopRadius = {});
    /// Whether something is so near ahead that the path is bent around it.
    bool IsBlocked() const;

    /// Seconds for which it has wanted to go fast and has not.
    float totalStuckTime = 0;

private:
    /// When and where the car last changed between going forwards and backwards.
    struct GearChange {
        float time = 0;
        Vec3 position;
    };

    float MetresPerSecond() const;
    float DesiredSpeed(Vec3 destination, float overspeedBrake, std::optional<float> stopRadius) const;
    std::optional<Vec3> PointToSteerAt();
    bool MustBackUp(float currentSpeed);
    void CountStuckTime(const Controls& controls, float currentSpeed, float desiredSpeed);
    void PlanDetour();

    /// Rises while the throttle gets the car nowhere and falls while it backs up.
    float stuckTime = 0;
    bool stuck = false;
    bool backingUp = false;
    GearChange gearChange;
    /// Beside whatever the car is stuck on. Posts and trees are not in the navigation mesh.
    std::optional<Vec3> detour;
};

}  // namespace corvadine
