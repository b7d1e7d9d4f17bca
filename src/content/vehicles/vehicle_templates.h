#pragma once

#include "world/vehicles/vehicle_info.h"

namespace corvadine::content {

/// A vehicle for single-player, where cars can also be driven by the AI. The id is one of `vehicleModels`, or 1, 2 or
/// 3 for the patrol car, the SWAT van and the FBI car that the police send. The template is empty for a model without
/// a row or a design, and the streamer that holds it then refuses its scene.
VehicleTemplate LocalVehicle(int modelId);

/// One that shows a slot of the server's.
VehicleTemplate NetworkVehicle(int modelId);

}  // namespace corvadine::content
