/*
 * Drives a police car after its target and stops close by to let the crew out. Each step looks up
 * where the person is now, picks a squared stopping radius to suit, and then either chases or
 * stands. Standing long enough ends in SpawnCops or Park, and being stuck too long while chasing a
 * person ends in SpawnCops. stopTime ties the two branches together, since each chase step sets it
 * back to 0.
 */
#include "world/traffic/car_ai_police_chase.h"

#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "world/ai/nav_areas.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_obstacles.h"
#include "world/traffic/car_ai_path_find.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/police_siren.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

// Square metres.
constexpr float sqrRammingDistance = 5;
constexpr float sqrCheckpointReach = 25;
/// Of the squared stop distance: for someone indoors, and for someone on foot once the car has all but stopped.
constexpr float indoorsFactor = 3;
constexpr float settledFactor = 5;

/// On the scale of CurrentSpeed().
constexpr float rollingSpeed = 25;
/// In the car's unit.
constexpr float stopSpeed = 3;

// Drag.
constexpr float checkpointBrake = 0.8f;
constexpr float personBrake = 0.6f;
constexpr float vehicleBrake = 0.5f;
constexpr float straightBoost = 0.1f;
constexpr float straightSteering = 0.2f;

// Seconds.
constexpr float dismountDelayNearPerson = 2;
constexpr float dismountDelay = 3;
constexpr float giveUpAfter = 15;
constexpr float yelpLength = 5;
constexpr float yelpInterval = 10;

void Blare(PoliceSiren& siren, PoliceSiren::SirenType type) {
    siren.SetSirenType(type);
    siren.StartSiren();
}

}  // namespace

void CarAIPoliceChase::Validate(Wiring& wiring) const {
    CarPathDriver::Validate(wiring);
    wiring.Require(stopDistance > 0, "stopDistance");
}

void CarAIPoliceChase::OnEnable() {
    CarPathDriver::OnEnable();
    stopTime = 0;
    maxSpeed = carAI->carController->m_Topspeed;
    // Holds the first yelp back for 10 seconds after the car is enabled.
    lastYelp = Time::Now();
}

void CarAIPoliceChase::OnDisable() {
    CarPathDriver::OnDisable();
    if (!waitToSpawnCops) copsToSpawn = defCopsToSpawn;
    protectCarDistance = 0;
    yelpTime = 0;
}

void CarAIPoliceChase::SetTarget(Object* newTarget) {
    target = newTarget;
    targetCharacter = target ? target->Get<CharacterInfo>() : nullptr;
    // Whatever has no CharacterInfo becomes a Checkpoint. So does null, but StepUpdate returns
    // before the type matters.
    targetType = targetCharacter ? TargetType::Character : TargetType::Checkpoint;
    forcePathFind = true;
}

// Follows the person on foot, into a vehicle or through a door. It returns true just when the
// person got into or out of a vehicle, and StepUpdate then skips the rest of that step; a change
// from one vehicle to another returns false.
bool CarAIPoliceChase::ReTarget() {
    if (targetType == TargetType::Checkpoint) return false;
    const bool wasDriving = targetType == TargetType::Vehicle;
    targetVehicle = targetCharacter->inVehicle;
    if (targetVehicle) {
        target = targetVehicle->object();
        targetType = TargetType::Vehicle;
    } else if (targetCharacter->inInterior) {
        target = targetCharacter->inInterior;
        targetType = TargetType::InInterior;
    } else {
        target = targetCharacter->object();
        targetType = TargetType::Character;
    }
    return wasDriving != (targetType == TargetType::Vehicle);
}

void CarAIPoliceChase::StepUpdate() {
    if (!target || ReTarget()) return;
    carAI->aiObstacles->SearchObstacles(vigilance);
    UpdateSiren();
    const float targetDistance = SqrDistance(position(), target->position());
    if (targetDistance > StoppingRadius(targetDistance)) {
        Chase(targetDistance);
    } else {
        StandAtTarget();
    }
}

void CarAIPoliceChase::UpdateSiren() {
    // Without this guard, a yelp long over would start the wail again in each step.
    if (yelpTime <= 0) return;
    yelpTime -= Time::step;
    if (yelpTime <= 0) Blare(*carAI->vehicleInfo->policeSiren, PoliceSiren::SirenType::wail);
}

// The first case that fits wins, so the order matters. With a stopDistance of 10 the usual value
// is 100, and someone indoors gets 300.
float CarAIPoliceChase::StoppingRadius(float targetDistance) const {
    const float usual = Square(stopDistance);
    if (targetType == TargetType::Checkpoint) return sqrCheckpointReach;
    // Once the car is slow near someone on foot, the radius grows so that a few steps away do not
    // set it off again: with a usual value of 100, a slow car at 400 stays put, because 400 is
    // below 500.
    if (targetType == TargetType::Character && CurrentSpeed() < rollingSpeed && targetDistance < settledFactor * usual)
        return settledFactor * usual;
    // Tested before the vehicle's speed, so a vehicle in a Shop area gets this radius even while
    // it is moving fast.
    if (targetType == TargetType::InInterior || carAI->aiPathFind->GetTargetArea() == AreaBit(NavArea::Shop))
        return indoorsFactor * usual;
    if (targetType == TargetType::Vehicle && targetVehicle->GetSpeed() > rollingSpeed) return sqrRammingDistance;
    return usual;
}

void CarAIPoliceChase::Chase(float targetDistance) {
    stopTime = 0;
    if (std::exchange(forcePathFind, false)) carAI->aiPathFind->ForceRepath();
    const bool toCheckpoint = targetType == TargetType::Checkpoint;
    const bool pursuit = targetType == TargetType::Vehicle && targetVehicle->GetSpeed() > rollingSpeed;
    const Controls controls = DriveTowards(target->position(), toCheckpoint ? checkpointBrake : personBrake,
                                           pursuit ? std::nullopt : std::optional(stopDistance));

    // The interval runs from the start of a yelp, so after 5 seconds of yelping at least 5 more
    // pass before the next.
    if (IsBlocked() && carAI->aiObstacles->IsVehicle() && Time::Now() - lastYelp > yelpInterval) {
        yelpTime = yelpLength;
        lastYelp = Time::Now();
        Blare(*carAI->vehicleInfo->policeSiren, PoliceSiren::SirenType::yelp);
    }
    if (toCheckpoint && targetDistance < approachRange * Square(stopDistance)) {
        brake += approachBrake;
    } else if (targetDistance > 2 * Square(stopDistance) && std::abs(controls.steer) < straightSteering) {
        brake -= straightBoost;
    }
    // A crew that cannot get through leaves the car for good. SpawnCops has parked the car by
    // then, so no controls are applied after it.
    if (!toCheckpoint && totalStuckTime > giveUpAfter) return SpawnCops(true);
    Apply(controls);
}

void CarAIPoliceChase::StandAtTarget() {
    const bool targetStands = targetType != TargetType::Vehicle ||
                              (targetVehicle->carController && targetVehicle->GetSpeed() < Scaled(stopSpeed));
    // While the target vehicle still rolls, the drag stays as it was and the handbrake is off.
    if (targetStands) {
        brake = targetType == TargetType::Checkpoint ? checkpointBrake
                : targetType == TargetType::Vehicle  ? vehicleBrake
                                                     : personBrake;
    }
    Apply({.handbrake = targetStands ? 1.f : 0.f});

    // Steps above this speed add nothing to the wait, but they do not reset it either.
    if (CurrentSpeed() >= Scaled(stopSpeed)) return;
    stopTime += Time::Delta();
    if (stopTime <= (targetType == TargetType::Character ? dismountDelayNearPerson : dismountDelay)) return;
    // When no one waits for officers, the trip ends here and none get out.
    if (targetType == TargetType::Checkpoint && !waitToSpawnCops) {
        Park();
    } else {
        SpawnCops(false);
    }
}

void CarAIPoliceChase::Park() {
    carAI->carController->PowerEngine(false, true);
    carAI->DisableCarAI();
    // EnterCar counts from 0 again for the officers who return to the parked car.
    copsInVehicle = 0;
}

}  // namespace corvadine
