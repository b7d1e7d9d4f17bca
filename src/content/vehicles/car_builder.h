#pragma once

#include "content/vehicles/car_design.h"

namespace corvadine::content {

/// A drivable car. The single-player police have ids of their own, so it need not be the design's.
VehicleInfo& BuildCar(const CarDesign& design, int modelId);

/// Only its look.
Object& AddCarProp(Object& parent, const CarDesign& design, int color);

}  // namespace corvadine::content
