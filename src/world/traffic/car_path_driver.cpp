/*
 * Moves a car one physics step at a time along the path finder's points. Each step asks for a
 * path, picks a speed, steers, and may then swap the controls for backing up. The stuck counter
 * ties the steps together: filling it plans a detour and lets the car back up, backing up drains
 * it, and a drained counter ends the stuck state.
 */
#include "world/traffic/car_path_driver.h"

#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "world/ai/nav_areas.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_obstacles.h"
#include "world/traffic/car_ai_path_find.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

// Metres.
constexpr float cornerApproach = 22.4f;
constexpr float turningIn = 7;
constexpr float avoidanceDistance = 15;
constexpr float backUpDistance = 3;
constexpr Vec3 detourOffset{4, 0, 3};
constexpr float detourReach = 2;
constexpr float roadSearchRadius = 15;

// Seconds.
constexpr float longestBackUp = 3;
constexpr float shortestAdvance = 1.5f;
/// A fast car swerves for what it would reach in this many seconds.
constexpr float avoidanceSeconds = 1.3f;

constexpr float backUpAngle = 30;
constexpr float reverseThrottle = -0.5f;
constexpr float fastSteerLimit = 0.5f;

// On the scale of CurrentSpeed().
constexpr float fastSpeed = 900;
constexpr float manoeuvringSpeed = 10;
constexpr float stuckSpeed = 15;
constexpr float crawlingSpeed = 25;
constexpr float hurriedSpeed = 50;

// The stuck counter: its change in a step, and where the car starts and stops backing up.
constexpr float stuckRise = 0.02f;
constexpr float stuckFall = 0.03f;
// At 0.02 a step the counter needs about 150 steps of fruitless throttle to climb here from 0.
constexpr float stuckLimit = 3;
constexpr float unstuckLimit = 1;

}  // namespace

void CarPathDriver::OnEnable() {
    CarDriver::OnEnable();
    stuckTime = totalStuckTime = 0;
    stuck = backingUp = false;
    detour.reset();
    const VehicleInfo& vehicle = *carAI->vehicleInfo;
    if (vehicle.vehCollider) vehicle.vehCollider->SetSurfaceMaterial(vehicle.carPhysicMaterial);
}

void CarPathDriver::OnDisable() {
    CarDriver::OnDisable();
    if (Collider* body = carAI->vehicleInfo->vehCollider) body->SetSurfaceMaterial(std::nullopt);
}

bool CarPathDriver::IsBlocked() const {
    const CarAIObstacles& obstacles = *carAI->aiObstacles;
    // At 20 m/s it reacts from 26 m; under about 11.5 m/s the fixed 15 m holds.
    return obstacles.Found() && obstacles.Obstacle() &&
           obstacles.Distance() < std::max(avoidanceDistance, MetresPerSecond() * avoidanceSeconds);
}

float CarPathDriver::MetresPerSecond() const {
    return Length(carAI->rigidBody->Velocity());
}

CarDriver::Controls CarPathDriver::DriveTowards(Vec3 destination, float overspeedBrake,
                                                std::optional<float> stopRadius) {
    carAI->aiPathFind->GetPath(destination);
    const float speed = CurrentSpeed();
    const float desiredSpeed = DesiredSpeed(destination, overspeedBrake, stopRadius);
    const bool tooFast = speed > desiredSpeed;
    brake = tooFast ? overspeedBrake : 0;

    Controls controls{.accel = tooFast ? 0 : aggressiveness};
    if (const std::optional<Vec3> point = PointToSteerAt()) {
        const float limit = speed > fastSpeed ? fastSteerLimit : 1;
        controls.steer = Clamp(SteerTowards(*point), -limit, limit);
    }
    if (IsBlocked()) carAI->aiPathFind->FindAvoidance(*carAI->aiObstacles->Obstacle());
    // Goes to full lock, even past the limit for fast cars. It comes before CountStuckTime, which
    // has to see the controls that will be applied.
    if (MustBackUp(speed)) controls = {.steer = -Sign(controls.steer), .reversing = reverseThrottle};
    CountStuckTime(controls, speed, desiredSpeed);
    return controls;
}

float CarPathDriver::DesiredSpeed(Vec3 destination, float overspeedBrake, std::optional<float> stopRadius) const {
    // Drag takes off the same speed with every metre.
    const float excess = MetresPerSecond() - corneringSpeed / carAI->carController->UnitsPerMetrePerSecond();
    // Going 10 m/s too fast with a drag of 0.5, the car needs 20 m. The drag must be above 0.
    // Below cornering speed the result is negative.
    const float brakingDistance = excess / overspeedBrake;
    // The corner distance is squared. With 20 m of braking the limit is 27 m, or 729; the fixed
    // 22.4 m also keeps a negative sum from being squared into a large one.
    const bool nearCorner =
        carAI->aiPathFind->GetCornerDistance() < Square(std::max(cornerApproach, turningIn + brakingDistance));
    const bool nearStop = stopRadius && Distance(position(), destination) < *stopRadius + brakingDistance;
    // A truck that ran into the back of a car at full speed would end up on its roof.
    const bool nearVehicle = stopRadius && IsBlocked() && carAI->aiObstacles->IsVehicle();
    return Scaled(nearCorner || nearStop || nearVehicle ? corneringSpeed : maxSpeed);
}

std::optional<Vec3> CarPathDriver::PointToSteerAt() {
    // z measures only along the car's nose, so a detour that is passed at the side is dropped too.
    // While backing up it is kept for the next run forwards.
    if (detour && !backingUp && transform().PointToLocal(*detour).z < detourReach) detour.reset();
    return detour ? detour : carAI->aiPathFind->GetCurrentCheckpoint();
}

bool CarPathDriver::MustBackUp(float currentSpeed) {
    // It sticks to a direction for a while, or it would rock on the spot.
    const float seconds = Time::Now() - gearChange.time;
    CarAIPathFind& pathFind = *carAI->aiPathFind;
    // Backing up ends after 3 m or 3 seconds, whichever comes first. It begins only after 1.5
    // seconds forwards and at a near standstill, for a stuck car or for a point over 30 degrees
    // off when the way forward is ruled out.
    const bool change = backingUp
                            ? Distance(position(), gearChange.position) > backUpDistance || seconds > longestBackUp
                            : seconds > shortestAdvance && currentSpeed < manoeuvringSpeed &&
                                  (stuck || (pathFind.GetCheckpointAngle() > backUpAngle && !pathFind.CanGoForward()));
    if (change) {
        backingUp = !backingUp;
        gearChange = {Time::Now(), position()};
    }
    return backingUp;
}

void CarPathDriver::CountStuckTime(const Controls& controls, float currentSpeed, float desiredSpeed) {
    if (controls.accel > 0 && currentSpeed < stuckSpeed) {
        // The cap makes the counter land exactly on the limit, as the equality test below needs.
        stuckTime = std::min(stuckTime + stuckRise, stuckLimit);
    } else if (controls.reversing < 0) {
        stuckTime = std::max(stuckTime - stuckFall, 0.f);
    }
    // The exchange lets this run once per stuck spell, though the counter may sit at the limit for
    // many steps.
    if (stuckTime == stuckLimit && !std::exchange(stuck, true)) PlanDetour();
    if (stuck && stuckTime < unstuckLimit) {
        stuck = false;
        stuckTime = 0;
    }
    totalStuckTime = desiredSpeed > hurriedSpeed && currentSpeed < crawlingSpeed ? totalStuckTime + Time::Delta() : 0;
}

void CarPathDriver::PlanDetour() {
    // No road in reach counts as 15 m. The draw shifts the right side by at most 1 m, so 4 m on
    // the right beats 6 m on the left every time, while equal distances fall either way.
    const auto roadFrom = [](Vec3 point) {
        const std::optional<NavSample> road = NavMesh::Sample(point, roadSearchRadius, AreaBit(NavArea::Road));
        return road ? Distance(point, road->position) : roadSearchRadius;
    };
    const Vec3 right = transform().PointToWorld(detourOffset);
    const Vec3 left = transform().PointToWorld(detourOffset.WithX(-detourOffset.x));
    // Towards the road; and where both sides are alike, not always the same one.
    detour = roadFrom(right) + carAI->vehicleInfo->dice.Range(-1.f, 1.f) < roadFrom(left) ? right : left;
}

}  // namespace corvadine
