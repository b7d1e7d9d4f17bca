#pragma once

namespace corvadine {
class VehicleInfo;
}

namespace corvadine::content {

/// Gives a car's template its AI hub and drivers, all disabled, and sets the vehicle's `carAI`. The vehicle's type,
/// `carController` and rigid body must be there already.
void AddCarAI(VehicleInfo& vehicle);

}  // namespace corvadine::content
