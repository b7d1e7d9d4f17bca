/*
 * Works out where things stand in the town outside the heist sites' rooms: fuel stations, garages,
 * parked vehicles, spawns and the ground to keep clear. Small helpers turn a street's centre line
 * or a site's front into world positions, and the public functions collect the results. Most lists
 * are function-local statics, built on the first call and shared by reference afterwards, so the
 * sites they look up are asked for at first use and not during program start. Offsets from a
 * police station's front rely on the yard laid out in PoliceStation.
 */
#include "content/plan/places.h"

#include "content/plan/island.h"
#include "content/plan/sites.h"

namespace corvadine::plan {
namespace {

/// On the pavement north of an east-west street.
Spot OnPavement(float x, float streetZ, float yaw) {
    // Six tenths of the way across the pavement, counted from the kerb.
    return {{x, groundLevel, streetZ + roadHalfWidth + pavementWidth * 0.6f}, yaw};
}

/// A car at the kerb of an east-west street, on the side where traffic heads its way.
struct KerbSpot {
    int modelId;
    int colour;
    float x;
    /// The middle of the street.
    float streetZ;
    /// East or west.
    float yaw;
};

ParkedVehicle AtKerb(const KerbSpot& kerb) {
    // Traffic keeps to the right, so a car heading west stands north of the centre line and one
    // heading east south of it. The comparison is exact: a yaw of -90 points west too but would
    // land on the south side, so pass the named constants.
    const float side = kerb.yaw == west ? parkingOffset : -parkingOffset;
    return {kerb.modelId, kerb.colour, {{kerb.x, streetLevel, kerb.streetZ + side}, kerb.yaw}};
}

/// A police vehicle in its station's yard, facing the street.
struct YardSpot {
    int modelId;
    SiteId station;
    /// Metres east of the station's door.
    float x;
};

ParkedVehicle InYard(const YardSpot& yard) {
    // Two metres north of the line of the station's front. Callers keep x between the building's
    // side at 16 and the plot's edge at 45.
    return {yard.modelId, 0, {SiteOf(yard.station).front + Vec3{yard.x, 0, 2}, south}};
}

FuelStationPlace FuelStationOf(SiteId id) {
    const Site& site = SiteOf(id);
    // The id doubles as an index, which requires the gas stations to come first among the site
    // ids. GasStation reads the same entry, so canopy and shop stay together.
    const Vec3 pumps = fuelStationPositions[static_cast<int>(id)];
    // Relies on GasStation furnishing a CanisterRack against the shop's east wall. The corner
    // below is shifted a metre west because the rack faces that way: with the rack at local x =
    // 7.55 it spans 5.25 to 7.85, just inside the wall at 8.
    const Vec3 rack = site.FirstFixture(FixtureKind::CanisterRack).spot.position;
    return {.id = static_cast<int>(id),
            .position = pumps,
            .forecourt = {site.plot.minX, site.plot.minZ, site.plot.maxX, site.building.minZ - 2},
            .pumpArea = Area::Around(pumps.x, pumps.z, 8, 5.5f),
            .canisterCorner = {Area::Around(rack.x - 1, rack.z, 1.3f, 1.4f), groundLevel, groundLevel + 2.5f},
            .canisterRack = rack + Vec3{0, 1.4f, 0}};
}

GaragePlace GarageAt(int id, float x, float streetZ) {
    // The lot starts where the street ends, and the building stands 7 metres back from there to
    // leave room for the drive. It is 13 wide and 10 deep, with a 2 metre margin at the sides and
    // the back. For x = -257 the building spans -263.5 to -250.5 and the plot -265.5 to -248.5.
    const float lotEdge = streetZ + streetHalfWidth;
    const Area building{x - 6.5f, lotEdge + 7, x + 6.5f, lotEdge + 17};
    return {id, building, 4.5f, {building.minX - 2, lotEdge, building.maxX + 2, building.maxZ + 2}};
}

}  // namespace

const std::array<FuelStationPlace, 2>& FuelStations() {
    static const std::array stations{FuelStationOf(SiteId::GasStation1), FuelStationOf(SiteId::GasStation2)};
    return stations;
}

const std::array<GaragePlace, 2>& Garages() {
    // Each id equals its index, and the garage's door is looked up by that id, so keep the two in
    // step.
    static const std::array garages{GarageAt(0, -257, -65), GarageAt(1, 215, 385)};
    return garages;
}

// With a radius of 9 the pad covers 24 to 42 east and 39 to 57 north of the front, which just fits
// the plot's north edge at 57 and stays clear of the cars parked at 2.
Spot Helipad() {
    // In the yard's far corner.
    return {SiteOf(SiteId::PoliceStation1).front + Vec3{33, 0, 48}, south};
}

const std::vector<ParkedVehicle>& ParkedVehicles() {
    constexpr SiteId stationA = SiteId::PoliceStation1, stationB = SiteId::PoliceStation2;
    // Yard vehicles stand 5 metres apart, at the same offsets in both yards. The helicopter takes
    // its spot from Helipad(), so it moves along with the pad.
    static const std::vector<ParkedVehicle> vehicles{
        AtKerb({.modelId = 101, .colour = 0, .x = 132, .streetZ = 285, .yaw = west}),
        AtKerb({.modelId = 105, .colour = 1, .x = 288, .streetZ = 200, .yaw = west}),
        AtKerb({.modelId = 104, .colour = 2, .x = 225, .streetZ = 200, .yaw = east}),
        AtKerb({.modelId = 109, .colour = 3, .x = 42, .streetZ = 110, .yaw = west}),
        AtKerb({.modelId = 102, .colour = 4, .x = -48, .streetZ = 285, .yaw = west}),
        AtKerb({.modelId = 110, .colour = 5, .x = 20, .streetZ = 385, .yaw = east}),
        AtKerb({.modelId = 113, .colour = 1, .x = 128, .streetZ = 485, .yaw = west}),
        AtKerb({.modelId = 103, .colour = 0, .x = 48, .streetZ = 590, .yaw = west}),
        AtKerb({.modelId = 111, .colour = 2, .x = -60, .streetZ = 690, .yaw = east}),
        AtKerb({.modelId = 109, .colour = 0, .x = 205, .streetZ = 590, .yaw = west}),
        AtKerb({.modelId = 106, .colour = 3, .x = -160, .streetZ = 485, .yaw = west}),
        AtKerb({.modelId = 101, .colour = 5, .x = -250, .streetZ = 485, .yaw = east}),
        AtKerb({.modelId = 113, .colour = 6, .x = -352, .streetZ = 285, .yaw = west}),
        AtKerb({.modelId = 110, .colour = 2, .x = -264, .streetZ = 110, .yaw = west}),
        AtKerb({.modelId = 102, .colour = 1, .x = -150, .streetZ = 200, .yaw = east}),
        AtKerb({.modelId = 103, .colour = 3, .x = -46, .streetZ = -65, .yaw = west}),
        AtKerb({.modelId = 104, .colour = 5, .x = -364, .streetZ = -150, .yaw = west}),
        AtKerb({.modelId = 105, .colour = 4, .x = -240, .streetZ = -65, .yaw = east}),
        AtKerb({.modelId = 106, .colour = 0, .x = -148, .streetZ = -230, .yaw = west}),
        AtKerb({.modelId = 111, .colour = 1, .x = 42, .streetZ = -150, .yaw = west}),
        AtKerb({.modelId = 115, .colour = 0, .x = 208, .streetZ = -65, .yaw = west}),
        AtKerb({.modelId = 115, .colour = 0, .x = -50, .streetZ = 200, .yaw = east}),
        InYard({.modelId = 107, .station = stationA, .x = 20}),
        InYard({.modelId = 108, .station = stationA, .x = 25}),
        InYard({.modelId = 112, .station = stationA, .x = 30}),
        InYard({.modelId = 114, .station = stationA, .x = 35}),
        InYard({.modelId = 107, .station = stationB, .x = 20}),
        InYard({.modelId = 108, .station = stationB, .x = 25}),
        InYard({.modelId = 112, .station = stationB, .x = 30}),
        InYard({.modelId = 114, .station = stationB, .x = 35}),
        {.modelId = 116, .colour = 0, .spot = Helipad()},
    };
    return vehicles;
}

const std::vector<Spot>& RobberSpawns() {
    // Every spawn is 10 metres from a car parked at the north kerb of the same street and faces
    // it: the first, at x = 122, looks east to the car at 132. Move such a car and its spawn
    // should follow.
    static const std::vector<Spot> spawns{OnPavement(122, 285, east),  OnPavement(-56, -65, east),
                                          OnPavement(38, 590, east),   OnPavement(-254, 110, west),
                                          OnPavement(-150, 485, west), OnPavement(52, -150, west)};
    return spawns;
}

const std::vector<Spot>& CopSpawns() {
    // Out in front of the station, 5 metres south of the door line, looking east towards the yard.
    static const std::vector<Spot> spawns{{SiteOf(SiteId::PoliceStation1).front + Vec3{8, 0, -5}, east},
                                          {SiteOf(SiteId::PoliceStation2).front + Vec3{8, 0, -5}, east}};
    return spawns;
}

std::array<Volume, 2> StationBoxes() {
    const auto boxOf = [](const Site& site) {
        // One box takes in the plot and the interior, wherever the interior lies, along with all
        // that is between them. The bottom comes from the interior and the top from the building,
        // so the interior must not rise above the building.
        return Volume{site.plot.Joined(site.inside.area), site.inside.bottom, groundLevel + site.height};
    };
    return {boxOf(SiteOf(SiteId::PoliceStation1)), boxOf(SiteOf(SiteId::PoliceStation2))};
}

const std::vector<Plot>& Plots() {
    // Building the list in a lambda that runs once lets it stay const. Sites come first in their
    // own order, then the garages.
    static const std::vector<Plot> plots = [] {
        std::vector<Plot> all;
        for (const Site& site : Sites()) {
            all.push_back({site.plot, {site.building, groundLevel, groundLevel + site.height}});
        }
        for (const GaragePlace& garage : Garages()) {
            all.push_back({garage.plot, {garage.building, groundLevel, groundLevel + garage.height}});
        }
        return all;
    }();
    return plots;
}

}  // namespace corvadine::plan
