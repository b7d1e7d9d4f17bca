#pragma once

#include <array>
#include <vector>

#include "content/plan/shapes.h"

/// What stands in the town besides its heist sites and ordinary buildings. Spots are on the ground.
namespace corvadine::plan {

/// Entry i is on the plot of the gas-station site with id i.
struct FuelStationPlace {
    int id;
    /// The middle of the canopy, as the map marks it.
    Vec3 position;
    /// The open ground between the street and the shop: canopy, pumps and the pay check.
    Area forecourt;
    /// Under the canopy, where a car is refuelled.
    Area pumpArea;
    /// Inside the shop: where a customer is offered a canister, and the top of the rack that holds them.
    Volume canisterCorner;
    Vec3 canisterRack;
};

/// A lock-up for three cars, open to the south. Its door is element `id` of the objects that belong to no site.
struct GaragePlace {
    int id;
    Area building;
    float height;
    /// The building and its drive down to the pavement.
    Area plot;
};

struct ParkedVehicle {
    int modelId;
    int colour;
    Spot spot;
};

/// Ground that ordinary buildings, trees and street furniture leave clear. It is paved at `groundLevel`.
struct Plot {
    Area area;
    /// The building on it, which casts a shadow.
    Volume building;
};

const std::array<FuelStationPlace, 2>& FuelStations();
const std::array<GaragePlace, 2>& Garages();
/// The middle of the pad in the first police station's yard.
Spot Helipad();
constexpr float helipadRadius = 9;
/// The same in both modes. The police helicopter is among them.
const std::vector<ParkedVehicle>& ParkedVehicles();

const std::vector<Spot>& RobberSpawns();
/// The first two are at the two police stations.
const std::vector<Spot>& CopSpawns();
/// Each police station with its yard and its interior.
std::array<Volume, 2> StationBoxes();

/// Those of the sites and the garages.
const std::vector<Plot>& Plots();

}  // namespace corvadine::plan
