#include "world/traffic/car_path_driver.h"

#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_obstacles.h"
#include "world/traffic/car_ai_path_find.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr float sqrCornerApproach = 500;
constexpr float avoidanceDistance = 15;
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
constexpr float stuckLimit = 3;
constexpr float unstuckLimit = 1;

}  // namespace

void CarPathDriver::OnEnable() {
    CarDriver::OnEnable();
    stuckTime = totalStuckTime = 0;
    stuck = false;
    const VehicleInfo& vehicle = *carAI->vehicleInfo;
    if (vehicle.vehCollider) vehicle.vehCollider->SetSurfaceMaterial(vehicle.carPhysicMaterial);
}

void CarPathDriver::OnDisable() {
    CarDriver::OnDisable();
    if (Collider* body = carAI->vehicleInfo->vehCollider) body->SetSurfaceMaterial(std::nullopt);
}

bool CarPathDriver::IsBlocked() const {
    const CarAIObstacles& obstacles = *carAI->aiObstacles;
    return obstacles.Found() && obstacles.Distance() < avoidanceDistance && obstacles.Obstacle();
}

CarDriver::Controls CarPathDriver::DriveTowards(Vec3 destination, float overspeedBrake) {
    CarAIPathFind& pathFind = *carAI->aiPathFind;
    pathFind.GetPath(destination);
    const float speed = CurrentSpeed();

    Controls controls;
    if (const std::optional<Vec3> corner = pathFind.GetCurrentCheckpoint()) {
        const float limit = speed > fastSpeed ? fastSteerLimit : 1;
        controls.steer = Clamp(SteerTowards(*corner), -limit, limit);
    }
    const float desiredSpeed = Scaled(pathFind.GetCornerDistance() < sqrCornerApproach ? corneringSpeed : maxSpeed);
    if (IsBlocked()) pathFind.FindAvoidance(*carAI->aiObstacles->Obstacle());

    const bool tooFast = speed > desiredSpeed;
    brake = tooFast ? overspeedBrake : 0;
    controls.accel = tooFast ? 0 : aggressiveness;
    if (MustBackUp(speed)) controls = {.steer = -Sign(controls.steer), .reversing = reverseThrottle};
    CountStuckTime(controls, speed, desiredSpeed);
    return controls;
}

bool CarPathDriver::MustBackUp(float currentSpeed) const {
    if (!carAI->carController->Reversing && currentSpeed >= manoeuvringSpeed) return false;
    CarAIPathFind& pathFind = *carAI->aiPathFind;
    return stuck || (pathFind.GetCheckpointAngle() > backUpAngle && !pathFind.CanGoForward());
}

void CarPathDriver::CountStuckTime(const Controls& controls, float currentSpeed, float desiredSpeed) {
    if (controls.accel > 0 && currentSpeed < stuckSpeed) {
        stuckTime = std::min(stuckTime + stuckRise, stuckLimit);
    } else if (controls.reversing < 0) {
        stuckTime = std::max(stuckTime - stuckFall, 0.f);
    }
    if (stuckTime == stuckLimit) stuck = true;
    if (stuck && stuckTime < unstuckLimit) {
        stuck = false;
        stuckTime = 0;
    }
    totalStuckTime = desiredSpeed > hurriedSpeed && currentSpeed < crawlingSpeed ? totalStuckTime + Time::Delta() : 0;
}

}  // namespace corvadine
