/*
 * Steers an AI car to a point and holds it there with the handbrake. Each step refreshes the
 * obstacle search first and then compares squared distances. SetTarget clears a flag that the
 * first step inside the radius sets again, so the hub hears of an arrival once per target.
 */
#include "world/traffic/car_ai_drive_to_checkpoint.h"

#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_obstacles.h"
#include "world/traffic/car_ai_path_find.h"

namespace corvadine {
namespace {

// Drag.
constexpr float overspeedBrake = 0.7f;
constexpr float arrivalBrake = 0.8f;

}  // namespace

void CarAIDriveToCheckpoint::SetTarget(Vec3 checkpoint, float radius) {
    targetCheckpoint = checkpoint;
    // Squared for the comparison with SqrDistance in StepUpdate: a radius of 4 is kept as 16.
    stopDistance = Square(radius);
    targetReached = false;
    carAI->aiPathFind->ForceRepath();
}

void CarAIDriveToCheckpoint::SetDrivingSettings(float newAggressiveness, float newVigilance, float newMaxSpeed,
                                                float newCorneringSpeed) {
    aggressiveness = newAggressiveness;
    vigilance = newVigilance;
    maxSpeed = newMaxSpeed;
    corneringSpeed = newCorneringSpeed;
}

void CarAIDriveToCheckpoint::StepUpdate() {
    carAI->aiObstacles->SearchObstacles(vigilance);
    const float targetDistance = SqrDistance(position(), targetCheckpoint);
    if (targetDistance <= stopDistance) {
        brake = arrivalBrake;
        Apply({.handbrake = 1});
        // The hub may answer with a new target.
        if (!std::exchange(targetReached, true)) carAI->OnDriveToCheckpointArrive();
        return;
    }
    const Controls controls = DriveTowards(targetCheckpoint, overspeedBrake);
    // Both sides are squared, so the extra drag starts at the square root of approachRange times
    // the radius.
    if (targetDistance < approachRange * stopDistance) brake += approachBrake;
    Apply(controls);
}

}  // namespace corvadine
