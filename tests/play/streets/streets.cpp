/*
 * Sets up street scenes for the tests: it clears the street, then parks cars, sends them into
 * traffic or puts people on the pavement. StartOnAnEmptyStreet comes first, since its clearing is
 * not meant for anything a test has placed itself.
 */
#include "play/streets/streets.h"

#include "platform/physics/rigid_body.h"
#include "world/traffic/road_checkpoint.h"

namespace corvadine {

float Streets::SpeedOf(const VehicleInfo& car) {
    return Length(car.Body().Velocity());
}

std::vector<VehicleInfo*> Streets::DrivenCars() {
    std::vector<VehicleInfo*> cars;
    for (const VehicleStreamer::VehicleData& entry : VehicleStreamer::Instance()->spawnedVehicles) {
        if (entry.vehicleInfo->carAI && entry.vehicleInfo->carAI->IsLive()) cars.push_back(entry.vehicleInfo);
    }
    return cars;
}

void Streets::StartOnAnEmptyStreet(int team, plan::Spot where) {
    StartAs(team, where);
    EmptyTheStreets();
    RunFor(1);
}

VehicleInfo& Streets::Park(int model, plan::Spot where) {
    VehicleInfo& car = *VehicleStreamer::Instance()->SpawnVehicle(model, where.position, where.yaw, false, true, true);
    car.SetFuel(VehicleInfo::fullTank);
    return car;
}

VehicleInfo& Streets::SendAlong(int model, plan::Spot inLane) {
    // The best road has the lowest sum of midpoint distance and heading difference in degrees: an
    // opposite lane 5 away scores 185, a matching one 20 away scores 20.
    const TrafficManager::RoadInfo road = std::ranges::min(Traffic().roads, {}, [&](const auto& each) {
        return Distance(Lerp(each.ends[0], each.ends[1], 0.5f), inLane.position) +
               std::abs(each.direction - inLane.yaw);
    });
    VehicleInfo& car = Park(model, inLane);
    car.carAI->MakeTrafficCar(road.frontCp);
    // Park does not count the car as traffic, so the totals are raised here.
    ++Traffic().activeVehicles;
    if (car.IsPoliceVehicle()) ++Traffic().activePoliceVehicles;
    return car;
}

AICharacterController& Streets::PutOnTheBeat(plan::Spot where) {
    AICharacterController& cop = *Actors().SpawnStreetCop(where.position, {0, where.yaw, 0}, nullptr, 0, false);
    cop.MakePedestrian();
    return cop;
}

AICharacterController& Streets::PutCivilian(plan::Spot where) {
    Actors().SpawnCivilian(where.position, {0, where.yaw, 0}, nullptr);
    // The civilian just spawned is taken to be the last one loaded, so nothing else may spawn in
    // between.
    return *Actors().pedsLoaded.back();
}

}  // namespace corvadine
