#pragma once

#include "platform/scene/object.h"

namespace corvadine::content {

struct CityScene;

/// The follow camera, the helipad, and the fuel stations with their canister stores. The controller's `car_Input` and
/// `heli_Input` must be there already.
void BuildVehicleServices(const CityScene& city);

/// For the single-player scene: the streamer with its pools, the parked vehicles and the garages.
void BuildVehicleStreamer();

/// For the multiplayer scene: the streamer of the server's vehicles, and garages that store nothing.
void BuildRemoteVehicles();

/// Only the look of a vehicle, for a backdrop or a picture. It stands on the ground at its origin and faces along z.
Object& AddVehicleProp(Object& parent, int modelId, int color = 0);

}  // namespace corvadine::content
