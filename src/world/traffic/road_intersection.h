#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class CarAITrafficDriving;
class RoadCheckpoint;

/// The checkpoint that a car drives to and the three after it. The last slots are empty before a dead end.
using LookAhead = std::array<Ref<RoadCheckpoint>, 4>;

/// Checkpoints that share one rule for the right of way.
class RoadIntersection final : public Component {
public:
    enum class PriorityRuleTypes { FirstArrived, TrafficLights };

    std::vector<Ref<RoadCheckpoint>> checkpoints;
    PriorityRuleTypes priorityType = PriorityRuleTypes::FirstArrived;

    /// Whether a car with these next checkpoints may drive in.
    bool IsFree(const LookAhead& cps, const CarAITrafficDriving& me) const;
    /// Reserves the car's way across a first-arrived crossing. It lapses unless the car keeps renewing it.
    void HoldIntersection(const LookAhead& cps, CarAITrafficDriving& me) const;
};

}  // namespace corvadine
