/*
 * Steers a car and brakes it through its body's drag. Enabling records that drag, Apply adds the
 * brake to the record, and disabling puts it back.
 */
#include "world/traffic/car_driver.h"

#include "platform/physics/rigid_body.h"
#include "world/traffic/car_ai.h"
#include "world/vehicles/car_controller.h"

namespace corvadine {
namespace {

/// Degrees off the heading from which a point takes full lock.
constexpr float fullLockAngle = 20;

}  // namespace

void CarDriver::Validate(Wiring& wiring) const {
    wiring.Require(carAI, "carAI");
}

void CarDriver::OnEnable() {
    // The driver before must be disabled first, or its braking drag would be recorded as the car's
    // own.
    initialDrag = carAI->rigidBody->drag;
    brake = 0;
}

void CarDriver::OnDisable() {
    carAI->rigidBody->drag = initialDrag;
}

float CarDriver::CurrentSpeed() const {
    return carAI->carController->CalculateSpeed();
}

float CarDriver::Scaled(float speed) const {
    return carAI->carController->ConvertSpeed(speed);
}

float CarDriver::SteerTowards(Vec3 point) const {
    // 10 degrees off gives half lock; 20 or more gives full lock.
    return Clamp(YawOf(transform().PointToLocal(point)) / fullLockAngle, -1, 1);
}

void CarDriver::Apply(const Controls& controls) const {
    carAI->carController->Move(controls.steer, controls.accel, controls.reversing, controls.handbrake);
    carAI->rigidBody->drag = std::max(initialDrag + brake, 0.f);
}

}  // namespace corvadine
