#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class CarAI;
class RoadCheckpoint;
class RoadIntersection;
class VehicleInfo;

/// Owns the road graph, and in single-player keeps traffic appearing on it ahead of the player.
class TrafficManager final : public Singleton<TrafficManager> {
public:
    /// A stretch of lane on which cars may appear.
    struct RoadInfo {
        /// 0.3 m above where a car is put.
        std::array<Vec3, 2> ends;
        /// The yaw of the lane.
        float direction = 0;
        Ref<RoadCheckpoint> frontCp;
        /// The crossing at each end.
        std::array<Ref<RoadIntersection>, 2> intersections;
        /// When a car last appeared here.
        float spawnCool = -5;
    };

    struct RoadSpawn {
        Vec3 position;
        RoadInfo* road = nullptr;
    };

    std::vector<Ref<RoadIntersection>> intersections;
    int totalRoadCheckpoints = 0;
    std::vector<RoadInfo> roads;

    bool requestCars = false;
    /// The live cars whose `trafficVehicle` is set. Whoever clears that flag or takes such a car away lowers these.
    int activeVehicles = 0;
    int activePoliceVehicles = 0;
    int maxVehicles = 15;
    /// With fewer police cars than the minimum every new car is one; with fewer than the maximum it may be.
    int minPoliceCars = 0;
    int maxPoliceCars = 0;

    /// Sends a car that is not part of the traffic after a person or to a point. Null when none could be placed.
    VehicleInfo* RequestSwatCar(Object* target);
    VehicleInfo* RequestFBICar(Object* target);
    /// A free piece of road just inside the range at which vehicles show, by preference ahead of the player.
    std::optional<RoadSpawn> FindSpawn();

    RoadIntersection* FindNearestRoadIntersection(Vec3 position) const;
    RoadCheckpoint* FindNearestRoadCheckpoint(Vec3 position) const;
    /// Searches the shortest route over the next physics steps, for the car's `currentTrafficPath`.
    void FindTrafficPath(CarAI* waiting, Vec3 start, Vec3 end);

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void StepUpdate() override;

    void SpawnTrafficCar();
    int NextCarModel() const;
    VehicleInfo* RequestPoliceUnit(int model, Object* target);
    std::vector<RoadSpawn> FindCandidates(Vec3 player);

    // traffic_manager_routes.cpp
    Routine SearchRoute(Ref<CarAI> waiting, Vec3 start, Vec3 end);

    float spawnCooldown = 0;
    /// Every other search looks at only every second road.
    int divideSearch = 1;
};

}  // namespace corvadine
