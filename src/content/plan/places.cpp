#include "content/plan/places.h"

#include "content/plan/island.h"
#include "content/plan/sites.h"

namespace corvadine::plan {
namespace {

/// On the pavement north of an east-west street.
Spot OnPavement(float x, float streetZ, float yaw) {
    return {{x, groundLevel, streetZ + roadHalfWidth + pavementWidth * 0.6f}, yaw};
}

/// At the kerb of an east-west street, on the side where traffic heads the same way.
ParkedVehicle AtKerb(int modelId, int colour, float x, float streetZ, float yaw) {
    return {modelId, colour, {{x, streetLevel, streetZ + (yaw == west ? parkingOffset : -parkingOffset)}, yaw}};
}

/// In a police station's yard, `x` metres east of its door.
ParkedVehicle InYard(int modelId, SiteId station, float x) {
    return {modelId, 0, {SiteOf(station).front + Vec3{x, 0, 2}, south}};
}

FuelStationPlace FuelStationOf(SiteId id) {
    const Site& site = SiteOf(id);
    const Vec3 pumps = fuelStationPositions[static_cast<int>(id)];
    const Vec3 rack = site.FirstFixture(FixtureKind::CanisterRack).spot.position;
    return {.id = static_cast<int>(id),
            .position = pumps,
            .forecourt = {site.plot.minX, site.plot.minZ, site.plot.maxX, site.building.minZ - 2},
            .pumpArea = Area::Around(pumps.x, pumps.z, 8, 5.5f),
            .canisterCorner = {Area::Around(rack.x - 1, rack.z, 1.3f, 1.4f), groundLevel, groundLevel + 2.5f},
            .canisterRack = rack + Vec3{0, 1.4f, 0}};
}

GaragePlace GarageAt(int id, float x, float streetZ) {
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
    static const std::array garages{GarageAt(0, -257, -65), GarageAt(1, 215, 385)};
    return garages;
}

Spot Helipad() {
    return {SiteOf(SiteId::PoliceStation1).front + Vec3{30, 0, 40}, south};
}

const std::vector<ParkedVehicle>& ParkedVehicles() {
    constexpr SiteId stationA = SiteId::PoliceStation1, stationB = SiteId::PoliceStation2;
    static const std::vector<ParkedVehicle> vehicles{
        AtKerb(101, 0, 132, 285, west),
        AtKerb(105, 1, 288, 200, west),
        AtKerb(104, 2, 225, 200, east),
        AtKerb(109, 3, 42, 110, west),
        AtKerb(102, 4, -48, 285, west),
        AtKerb(110, 5, 20, 385, east),
        AtKerb(113, 1, 128, 485, west),
        AtKerb(103, 0, 48, 590, west),
        AtKerb(111, 2, -60, 690, east),
        AtKerb(109, 0, 205, 590, west),
        AtKerb(106, 3, -160, 485, west),
        AtKerb(101, 5, -250, 485, east),
        AtKerb(113, 6, -352, 285, west),
        AtKerb(110, 2, -264, 110, west),
        AtKerb(102, 1, -150, 200, east),
        AtKerb(103, 3, -46, -65, west),
        AtKerb(104, 5, -364, -150, west),
        AtKerb(105, 4, -240, -65, east),
        AtKerb(106, 0, -148, -230, west),
        AtKerb(111, 1, 42, -150, west),
        AtKerb(115, 0, 208, -65, west),
        AtKerb(115, 0, -50, 200, east),
        InYard(107, stationA, 20),
        InYard(108, stationA, 25),
        InYard(112, stationA, 30),
        InYard(114, stationA, 35),
        InYard(107, stationB, 20),
        InYard(108, stationB, 25),
        InYard(112, stationB, 30),
        InYard(114, stationB, 35),
        {116, 0, Helipad()},
    };
    return vehicles;
}

const std::vector<Spot>& RobberSpawns() {
    static const std::vector<Spot> spawns{OnPavement(122, 285, east),  OnPavement(-56, -65, east),
                                          OnPavement(38, 590, east),   OnPavement(-254, 110, west),
                                          OnPavement(-150, 485, west), OnPavement(52, -150, west)};
    return spawns;
}

const std::vector<Spot>& CopSpawns() {
    static const std::vector<Spot> spawns{{SiteOf(SiteId::PoliceStation1).front + Vec3{8, 0, -5}, east},
                                          {SiteOf(SiteId::PoliceStation2).front + Vec3{8, 0, -5}, east}};
    return spawns;
}

std::array<Volume, 2> StationBoxes() {
    const auto boxOf = [](const Site& site) {
        return Volume{site.plot.Joined(site.inside.area), site.inside.bottom, groundLevel + site.height};
    };
    return {boxOf(SiteOf(SiteId::PoliceStation1)), boxOf(SiteOf(SiteId::PoliceStation2))};
}

const std::vector<Plot>& Plots() {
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
