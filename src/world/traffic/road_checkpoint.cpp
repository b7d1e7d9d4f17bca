/*
 * Keeps a reservation and a light colour for one point of a lane. A reservation ends by the clock
 * when it is next read, and the colour is kept even while no lamp model is there to show it.
 */
#include "world/traffic/road_checkpoint.h"

#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "world/traffic/car_ai_traffic_driving.h"
#include "world/traffic/traffic_light.h"

namespace corvadine {
namespace {

constexpr float largestSaneSize = 10;

}  // namespace

void RoadCheckpoint::Validate(Wiring& wiring) const {
    wiring.Require(intersection, "intersection");
}

void RoadCheckpoint::Start() {
    if (checkpointSize > largestSaneSize) LogWarning("WARNING: Road Checkpoint size is huge!");
}

void RoadCheckpoint::HoldCheckpoint(CarAITrafficDriving& vehicle, float time) {
    // Overwrites any earlier holder, so the caller must check VehicleCrossing first.
    vehCrossing = vehicle;
    holdTimer = time;
    holdStart = Time::Now();
}

CarAITrafficDriving* RoadCheckpoint::VehicleCrossing() const {
    return Time::Now() - holdStart > holdTimer ? nullptr : vehCrossing.get();
}

void RoadCheckpoint::setTrafficColor(TrafficColor color) {
    trafficLightColor = color;
    if (lightsController) lightsController->SetColor(color);
}

}  // namespace corvadine
