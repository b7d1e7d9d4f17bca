#pragma once

#include "world/traffic/car_driver.h"
#include "world/traffic/road_intersection.h"

namespace corvadine {

/// Follows the lanes, turning at random, behind whatever is ahead and by the rule of each crossing.
class CarAITrafficDriving final : public CarDriver {
public:
    CarAITrafficDriving();

    /// Square metres from a blocked crossing's checkpoint at which it stops.
    float stopDistance = 200;
    /// Seconds for which it will stand with the hand brake on.
    float pauseDriving = 0;

    /// Drives to this checkpoint next, and draws those after it that are not drawn yet.
    void SetTarget(RoadCheckpoint* checkpoint);
    const LookAhead& Targets() const { return target; }
    /// The checkpoint that it came from.
    RoadCheckpoint* LastTarget() const { return lastTarget; }

private:
    /// It keeps its speed only for a crossing that it goes straight over.
    enum class TurnType { Unknown, Straight, Turn };

    /// The speed that it aims at in one step.
    struct Pace {
        float desiredSpeed = 0;
        bool handbrake = false;
    };

    void OnDisable() override;
    void StepUpdate() override;

    RoadCheckpoint* FindNextTarget(const RoadCheckpoint* previous, const RoadCheckpoint* excluded = nullptr) const;
    TurnType GetTurnType() const;
    Pace PaceOnTheRoad();
    Pace PaceAtTheCrossing(float targetDistance, Pace pace);
    Vec3 PointToSteerAt() const;
    void Drive(Pace pace);

    LookAhead target;
    Ref<RoadCheckpoint> lastTarget;
    /// Worked out once for each approach to a crossing.
    TurnType turnType = TurnType::Unknown;
    float intersectionLastCheck = 0;
    bool intersectionFree = false;
    float stuckTime = 0;
};

}  // namespace corvadine
