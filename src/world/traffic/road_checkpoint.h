#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class CarAITrafficDriving;
class RoadIntersection;
class TrafficLight;

enum class TrafficColor { Green = 1, Yellow = 2, Red = 3 };

/// A point in a lane that traffic drives through: a node of the road graph.
class RoadCheckpoint final : public Component {
public:
    static constexpr int noLight = -1;

    /// Unique, and counted from 0.
    int id = 0;
    /// Traffic never turns towards it.
    bool privateRoad = false;
    Ref<RoadIntersection> intersection;
    /// Which ways lanes run through it, relative to its own facing.
    bool forward = false;
    bool left = false;
    bool right = false;

    /// The links that traffic chooses from.
    Ref<RoadCheckpoint> forwardNeighbor;
    Ref<RoadCheckpoint> leftNeighbor;
    Ref<RoadCheckpoint> rightNeighbor;
    /// Links that only a route search takes.
    Ref<RoadCheckpoint> leftSpecialNeighbor;
    Ref<RoadCheckpoint> changeLane;

    /// Metres within which a car has reached it.
    float checkpointSize = 6;

    /// Lights 1 and 3 are green together, and so are 2 and 4.
    int trafficLightId = noLight;
    /// The model that shows its colour, while that is streamed in.
    Ref<TrafficLight> lightsController;

    /// Reserves it for the next `time` seconds.
    void HoldCheckpoint(CarAITrafficDriving& vehicle, float time);
    /// The car whose reservation has not lapsed yet.
    CarAITrafficDriving* VehicleCrossing() const;

    TrafficColor getTrafficColor() const { return trafficLightColor; }
    void setTrafficColor(TrafficColor color);

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;

    Ref<CarAITrafficDriving> vehCrossing;
    float holdStart = 0;
    float holdTimer = 0;
    TrafficColor trafficLightColor = TrafficColor::Red;
};

}  // namespace corvadine
