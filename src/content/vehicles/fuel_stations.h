#pragma once

#include <array>

#include "content/plan/places.h"

namespace corvadine::content {

struct CityScene;

/// The forecourts with their canopies and pumps, the canister stores in the shops, and the stores' button.
void BuildFuelStations(const CityScene& city);

/// What the pumps and the canopy's columns stand on, which cars and walkers must go round.
std::array<plan::Volume, 2> PumpIslands(const plan::FuelStationPlace& station);

}  // namespace corvadine::content
