/*
 * Equips a vehicle with a CarAI hub and the components that it steers by, and links them to each
 * other. Everything is added disabled, so a car does not drive itself until something enables the
 * parts it needs.
 */
#include "content/streets/car_drivers.h"

#include "platform/physics/rigid_body.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_drive_to_checkpoint.h"
#include "world/traffic/car_ai_obstacles.h"
#include "world/traffic/car_ai_path_find.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/car_ai_traffic_driving.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine::content {
namespace {

/// Rolls out with the bonnet short of the zebra crossing.
constexpr float trafficStopDistance = 11.5f;
/// Twice the km/h at which traffic takes a turn.
constexpr float trafficCorneringSpeed = 40;
constexpr float policeStopDistance = 14;

template <class T>
T& AddDisabled(Object& car) {
    T& component = car.Add<T>();
    component.SetEnabled(false);
    return component;
}

// The driver's link back to the hub is set here, while the caller stores the hub's link to the
// driver.
template <class Driver>
Driver& AddDriver(CarAI& hub) {
    auto& driver = AddDisabled<Driver>(hub.object());
    driver.carAI = hub;
    return driver;
}

}  // namespace

void AddCarAI(VehicleInfo& vehicle) {
    Object& car = vehicle.object();
    auto& hub = AddDisabled<CarAI>(car);
    vehicle.carAI = hub;
    hub.vehicleInfo = vehicle;
    hub.carController = vehicle.carController;
    hub.rigidBody = car.Get<RigidBody>();
    hub.aiObstacles = AddDisabled<CarAIObstacles>(car);
    hub.aiPathFind = AddDisabled<CarAIPathFind>(car);
    hub.aiDriveToCheckpoint = AddDriver<CarAIDriveToCheckpoint>(hub);
    hub.aiTrafficDriving = AddDriver<CarAITrafficDriving>(hub);
    // Traffic gets the square of its distance, 11.5 becoming 132.25, whereas the police chase
    // below gets its 14 unsquared.
    hub.aiTrafficDriving->stopDistance = Square(trafficStopDistance);
    hub.aiTrafficDriving->corneringSpeed = trafficCorneringSpeed;
    // Other vehicles get no chase driver, so the type must be settled before this call.
    if (!vehicle.IsPoliceVehicle()) return;

    hub.aiPoliceChase = AddDriver<CarAIPoliceChase>(hub);
    hub.aiPoliceChase->stopDistance = policeStopDistance;
}

}  // namespace corvadine::content
