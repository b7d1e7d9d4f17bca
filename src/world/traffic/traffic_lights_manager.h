#pragma once

#include <optional>
#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class RoadIntersection;

/// Gives green to the two directions of all the city's lights in turn, with a spell of yellow between.
class TrafficLightsManager final : public Singleton<TrafficLightsManager> {
public:
    /// Seconds from one yellow to the next. In multiplayer the start turns it into hours of the sky's clock.
    float trafficLightsInterval = 20;
    std::vector<Ref<RoadIntersection>> intersections;

    /// The cycle's clock. In multiplayer it is the sky's, so that everyone sees the same colours.
    static float currentTime();

private:
    void Start() override;
    void Update() override;
    void TurnYellow();
    void ChangeDirection();

    float nextTrafficLightsChange = 0;
    /// When the running spell of yellow began.
    std::optional<float> lastYellow;
    /// The light group that has green; 0 before the first change.
    int currentTrafficDir = 0;
};

}  // namespace corvadine
