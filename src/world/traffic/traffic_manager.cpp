/*
 * Puts cars on the roads around the player, in traffic one at a time and as police units on
 * request. Both go the same way: nearby roads yield points in a ring around the player, points are
 * drawn at random and tested for view angle, free lane and sight, and the vehicle streamer makes a
 * car at the one chosen. When a stage comes up empty no car appears, and traffic tries again at
 * its next turn.
 */
#include "world/traffic/traffic_manager.h"

#include "core/layers.h"
#include "core/mode.h"
#include "core/tags.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "platform/scene/time.h"
#include "player/player_position.h"
#include "world/streaming/players_sight.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/road_checkpoint.h"
#include "world/traffic/road_intersection.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

using RoadInfo = TrafficManager::RoadInfo;
using RoadSpawn = TrafficManager::RoadSpawn;

constexpr float spawnInterval = 1;
constexpr float thinTrafficHeadStart = 0.5f;
constexpr float roadRestSeconds = 3;

constexpr int maxEligibleRoads = 30;
constexpr int pointsPerRoad = 10;
/// Cars appear between these shares of the squared range at which vehicles show.
constexpr float nearestShare = 0.5f;
constexpr float furthestShare = 0.75f;
constexpr float roadEndHeight = 0.3f;
// Metres that a road's first and last points keep from a crossing.
constexpr float crossingClearance = 10;
constexpr float lightsClearance = 50;

constexpr float groundTestHeight = 10;
// A box 3 m wide, 2 m high and 100 m long, so no vehicle may be within 50 m either way along the
// lane.
constexpr Vec3 clearLaneHalfSize{1.5f, 1, 50};
/// Each spawn point may lie from one to four times this many degrees off the player's heading.
constexpr float viewAngleStep = 30;

bool IsTooNear(Vec3 point, const RoadIntersection& crossing) {
    const bool hasLights = crossing.priorityType == RoadIntersection::PriorityRuleTypes::TrafficLights;
    return SqrDistance(point, crossing.position()) <= Square(hasLights ? lightsClearance : crossingClearance);
}

std::optional<Vec3> FirstPointInRing(const RoadInfo& road, Vec3 player, float sqrRange) {
    for (int k = 1; k < pointsPerRoad; ++k) {
        const Vec3 point = Lerp(road.ends[0], road.ends[1], static_cast<float>(k) / pointsPerRoad);
        if (k == 1 && IsTooNear(point, *road.intersections[0])) continue;
        if (k == pointsPerRoad - 1 && IsTooNear(point, *road.intersections[1])) continue;
        const float distance = SqrDistance(point, player);
        // For a squared range of 10000 the squared distance must lie between 5000 and 7500, so
        // about 71 to 87 m out of 100.
        if (distance > nearestShare * sqrRange && distance < furthestShare * sqrRange)
            return point + Vec3::down * roadEndHeight;
    }
    return std::nullopt;
}

bool IsClearRoad(const RoadSpawn& spawn) {
    // Starts 10 m above the point and reaches 10 m below it. Vehicles are in the mask so that one
    // on the spot is hit before the road and rules it out.
    const std::optional<CastHit> ground = CastRay(spawn.position + Vec3::up * groundTestHeight, Vec3::down,
                                                  2 * groundTestHeight, MaskOf(Layer::Terrain, Layer::VehicleCollider));
    if (!ground || !ground->HasTag(Tag::Road)) return false;
    // The whole width of the lane, as a car that has just turned into it is not yet in its middle.
    return OverlapBox(spawn.position + Vec3::up, clearLaneHalfSize, Quat::Yaw(spawn.road->direction),
                      MaskOf(Layer::VehicleCollider))
        .empty();
}

/// The fog is still thin where cars appear, so a car that came out of nothing would be seen doing it unless a building
/// stood between.
bool IsInSight(const RoadSpawn& spawn) {
    return IsInPlayersSight({spawn.position, Quat::Yaw(spawn.road->direction)}, Outline::car);
}

}  // namespace

void TrafficManager::Validate(Wiring& wiring) const {
    wiring.RequireAtLeast(intersections, 0, "intersections");
    for (const RoadInfo& road : roads) {
        wiring.Require(road.frontCp, "roads.frontCp");
        // FirstPointInRing reads both entries, one for each end.
        wiring.RequireCount(road.intersections, 2, "roads.intersections");
    }
}

void TrafficManager::Start() {
    if (InMultiplayer()) SetEnabled(false);
}

void TrafficManager::StepUpdate() {
    if (!requestCars) return;
    spawnCooldown += Time::step;
    if (spawnCooldown <= spawnInterval) return;
    // Restarts before the search, so a failed one waits its turn too. With fewer than half the
    // cars out the next try comes after 0.5 seconds, not 1.
    spawnCooldown = activeVehicles < maxVehicles / 2 ? thinTrafficHeadStart : 0;
    if (activeVehicles < maxVehicles) SpawnTrafficCar();
}

// With a minimum of 1 and a maximum of 3, no police car out forces one, 1 or 2 leave it open, and
// 3 rule out another.
int TrafficManager::NextCarModel() const {
    if (activePoliceVehicles < minPoliceCars) return VehicleStreamer::policeCar;
    return activePoliceVehicles < maxPoliceCars ? VehicleStreamer::anyCar : VehicleStreamer::civilianCar;
}

void TrafficManager::SpawnTrafficCar() {
    const std::optional<RoadSpawn> spawn = FindSpawn();
    if (!spawn) return;
    VehicleInfo* car = VehicleStreamer::Instance()->SpawnVehicle(NextCarModel(), spawn->position,
                                                                 spawn->road->direction, false, true, true);
    if (!car) return;
    car->SetRandomColor();
    car->carAI->MakeTrafficCar(spawn->road->frontCp);
    ++activeVehicles;
    // The model asked for may have been any car, so the type is read from the car that came.
    if (car->vehicleType == VehicleInfo::VehicleType::PoliceCar) ++activePoliceVehicles;
}

VehicleInfo* TrafficManager::RequestSwatCar(Object* target) {
    return RequestPoliceUnit(VehicleStreamer::swatCar, target);
}

VehicleInfo* TrafficManager::RequestFBICar(Object* target) {
    return RequestPoliceUnit(VehicleStreamer::fbiCar, target);
}

// Adds to neither vehicle count, so maxVehicles does not hold these units back. The result is null
// when no place is found or no car is made.
VehicleInfo* TrafficManager::RequestPoliceUnit(int model, Object* target) {
    const std::optional<RoadSpawn> spawn = FindSpawn();
    if (!spawn) return nullptr;
    VehicleInfo* car =
        VehicleStreamer::Instance()->SpawnVehicle(model, spawn->position, spawn->road->direction, false, false, true);
    if (!car) return nullptr;
    car->carAI->SetEnabled(true);
    car->trafficVehicle = false;
    car->carAI->MakeCopOnDuty(target);
    return car;
}

std::vector<RoadSpawn> TrafficManager::FindCandidates(Vec3 player) {
    // Already squared, as it is compared with squared distances.
    const float sqrRange = VehicleStreamer::Instance()->streamDistance;
    // Alternates between visiting each road and every second one. As the search stops at 30 near
    // roads, the wider step can get further down the list.
    divideSearch = divideSearch == 1 ? 2 : 1;
    const int end = Random("traffic").Range(0, 2);

    std::vector<RoadSpawn> candidates;
    int eligible = 0;
    for (int i = 0; i < Count(roads) && eligible < maxEligibleRoads; i += divideSearch) {
        RoadInfo& road = roads[i];
        if (SqrDistance(road.ends[end].XZ(), player.XZ()) >= sqrRange) continue;
        ++eligible;
        if (Time::Now() - road.spawnCool < roadRestSeconds) continue;
        // Holds a pointer into roads, which must not be resized while candidates are in use.
        if (const auto point = FirstPointInRing(road, player, sqrRange)) candidates.push_back({*point, &road});
    }
    return candidates;
}

std::optional<RoadSpawn> TrafficManager::FindSpawn() {
    const Transform& player = PlayerPosition::Instance()->transform();
    const auto angleOf = [&](const RoadSpawn& spawn) {
        return Angle((spawn.position - player.Position()).WithY(0), player.Forward().WithY(0));
    };

    std::vector<RoadSpawn> candidates = FindCandidates(player.Position());
    std::optional<RoadSpawn> choice;
    while (!candidates.empty()) {
        const int drawn = Random("traffic").Range(0, Count(candidates));
        const RoadSpawn candidate = candidates[drawn];
        RemoveAt(candidates, drawn);
        // Draws 30, 60, 90 or 120 degrees. A point 100 degrees off passes one time in four, and
        // one beyond 120 never does, which favours places ahead.
        const float widestAngle = static_cast<float>(Random("traffic").Range(1, 5)) * viewAngleStep;
        if (angleOf(candidate) > widestAngle || !IsClearRoad(candidate) || IsInSight(candidate)) continue;
        if (!choice) {
            choice = candidate;
            continue;
        }
        // Of the first two points that pass, the one nearer the heading wins. If only one passes,
        // the list runs out and that one is returned.
        if (angleOf(candidate) < angleOf(*choice)) choice = candidate;
        choice->road->spawnCool = Time::Now();
        break;
    }
    return choice;
}

}  // namespace corvadine
