/*
 * Runs one shared cycle for all the lights in its list. When the clock passes a multiple of the
 * interval, green turns yellow, and 3 seconds later the other group gets green. Checkpoints start
 * red, so the first yellow changes no colour and group 1 is the first to go.
 */
#include "world/traffic/traffic_lights_manager.h"

#include "core/mode.h"
#include "net/client/mp_client.h"
#include "platform/scene/time.h"
#include "world/sky/sky_manager.h"
#include "world/traffic/road_checkpoint.h"
#include "world/traffic/road_intersection.h"

namespace corvadine {
namespace {

constexpr float yellowSeconds = 3;

}  // namespace

float TrafficLightsManager::currentTime() {
    return InSingleplayer() ? Time::Now() : SkyManager::Instance()->GetTime();
}

void TrafficLightsManager::Start() {
    if (InMultiplayer() && MPClient::Instance()->serverInfo)
        trafficLightsInterval *= MPClient::Instance()->serverInfo->timeSpeed;
}

void TrafficLightsManager::Update() {
    // A server whose clock stands still has lights that do too.
    if (trafficLightsInterval <= 0) return;

    const float now = currentTime();
    if (now > nextTrafficLightsChange) {
        // Rounds up to a multiple of the interval, so players who join at different times agree:
        // at 47 with an interval of 20 the next change is at 60.
        nextTrafficLightsChange = (std::floor(now / trafficLightsInterval) + 1) * trafficLightsInterval;
        TurnYellow();
    }
    // The sky's clock jumps at midnight, and when the server sets it.
    if (std::abs(now - nextTrafficLightsChange) > 2 * trafficLightsInterval) nextTrafficLightsChange = now;
    // Uses the local clock, as the cycle's may count hours.
    if (lastYellow && Time::Now() - *lastYellow > yellowSeconds) ChangeDirection();
}

void TrafficLightsManager::TurnYellow() {
    lastYellow = Time::Now();
    for (const RoadIntersection* intersection : intersections) {
        for (RoadCheckpoint* checkpoint : intersection->checkpoints) {
            if (checkpoint->getTrafficColor() == TrafficColor::Green) checkpoint->setTrafficColor(TrafficColor::Yellow);
        }
    }
}

void TrafficLightsManager::ChangeDirection() {
    lastYellow.reset();
    currentTrafficDir = currentTrafficDir == 1 ? 2 : 1;
    for (const RoadIntersection* intersection : intersections) {
        for (RoadCheckpoint* checkpoint : intersection->checkpoints) {
            const int light = checkpoint->trafficLightId;
            // A checkpoint without a light has -1, which matches neither group, so it turns red.
            const bool green = light == currentTrafficDir || light == currentTrafficDir + 2;
            checkpoint->setTrafficColor(green ? TrafficColor::Green : TrafficColor::Red);
        }
    }
}

}  // namespace corvadine
