#pragma once

namespace corvadine {

class MPVehicleInfo;

/// Moves a shown vehicle that another client drives one physics step along the records that have come for it, and
/// plays that driver's inputs into its wheels, lights and engine. The legacy way just pulls it after the newest record.
void ReplayVehicle(MPVehicleInfo& slot, bool legacy);

/// Lets the engine of a vehicle run down whose records have stopped coming.
void CoastVehicle(const MPVehicleInfo& slot);

}  // namespace corvadine
