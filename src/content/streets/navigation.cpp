/*
 * Describes the ground of the city, outdoors and in, as floors and solids, bakes a navigation mesh
 * from them and puts it into the scene. DescribeCity passes one NavGeometry through the Add
 * functions, which read the plan and append to it. CityNavigation keeps the baked result for the
 * rest of the program, so BuildNavigation waits for a bake only if none has been asked for before.
 */
#include "content/streets/navigation.h"

#include "content/city/city.h"
#include "content/plan/island.h"
#include "content/plan/places.h"
#include "content/plan/sites.h"
#include "content/vehicles/fuel_stations.h"
#include "platform/base/lists.h"
#include "platform/navigation/nav_surface.h"
#include "world/ai/nav_areas.h"
#include "world/ai/waiting_spots.h"

namespace corvadine::content {
namespace {

/// The strip along the kerb where lamps, trees and benches stand. People keep to the rest of the pavement.
constexpr float furnitureStrip = 1.3f;
constexpr float lanesHalfWidth = 2 * plan::laneOffset;

/// Metres to the side of a shop's door, and out from it.
constexpr Vec2 waitingSpots[] = {{-3, 5}, {3, 5}, {-6.5f, 3.5f}, {6.5f, 3.5f}, {-9, 5.5f}, {9, 5.5f}};

Vec3 AtGroundLevel(Vec2 point) {
    return {point.x, plan::groundLevel, point.y};
}

NavBox BoxOf(const plan::Volume& volume) {
    return {volume.Center(), volume.Size()};
}

void AddFloor(NavGeometry& geometry, const plan::Area& ground, float level, int area) {
    geometry.AddFloor(BoxOf({ground, level, level}), area);
}

void AddStreets(NavGeometry& geometry) {
    for (const plan::Junction& junction : plan::Junctions())
        AddFloor(geometry, junction.Square(), plan::streetLevel, NavArea::Roadside);
    for (const plan::Street& street : plan::Streets()) {
        const plan::Area span = plan::Junctions()[street.from].Square().Joined(plan::Junctions()[street.to].Square());
        AddFloor(geometry, street.carriageway, plan::streetLevel, NavArea::Roadside);
        // The lanes run on across the junctions at both ends, because the span joins the two
        // squares. Grown moves all four sides, so the ends shift by as much as the edges.
        AddFloor(geometry, span.Grown(lanesHalfWidth - plan::roadHalfWidth), plan::streetLevel, NavArea::Road);
    }
}

void AddLots(NavGeometry& geometry) {
    for (const plan::Lot& lot : plan::Lots()) {
        AddFloor(geometry, lot.Kerb(), plan::groundLevel, NavArea::Walkable);
        // The ring between the lot and the furniture strip is cut into four pieces that do not
        // overlap: two take the full width with the corners, two fill the sides between. With a
        // kerb from 0 to 20 and a lot from 5 to 15, the first covers x 1.3 to 18.7 and z 1.3 to 5,
        // the third x 1.3 to 5 and z 5 to 15.
        const plan::Area in = lot.area;
        const plan::Area out = lot.Kerb().Grown(-furnitureStrip);
        for (const plan::Area& side : {plan::Area{out.minX, out.minZ, out.maxX, in.minZ},
                                       {out.minX, in.maxZ, out.maxX, out.maxZ},
                                       {out.minX, in.minZ, in.minX, in.maxZ},
                                       {in.maxX, in.minZ, out.maxX, in.maxZ}})
            AddFloor(geometry, side, plan::groundLevel, NavArea::CiviliansSpawn);
    }
}

/// A corner of the town's kerb, moved this far out from both of its edges.
Vec3 OutsideKerb(int corner, float metres) {
    const std::vector<Vec2>& kerb = plan::OuterKerb();
    // Adding the count first keeps the index of the corner before the first one, -1, from staying
    // negative after the remainder.
    const auto at = [&](int index) { return AtGroundLevel(kerb[(index + Count(kerb)) % Count(kerb)]); };
    // The sum of both edges' directions is right for square corners only: edges along x and then z
    // give (1, 0, 1), which moves the corner by `metres` from each. The quarter turn points
    // outwards only while the kerb's corners keep their order; reversed, the strips would land
    // inside the town.
    const Vec3 along = Normalized(at(corner) - at(corner - 1)) + Normalized(at(corner + 1) - at(corner));
    return at(corner) + Quat::Yaw(-90) * along * metres;
}

void AddWaterfront(NavGeometry& geometry) {
    for (int corner = 0; corner < Count(plan::OuterKerb()); ++corner) {
        const auto addStrip = [&](float from, float to, int area) {
            geometry.AddFloor({OutsideKerb(corner, from), OutsideKerb(corner, to), OutsideKerb(corner + 1, to),
                               OutsideKerb(corner + 1, from)},
                              area);
        };
        addStrip(0, furnitureStrip, NavArea::Walkable);
        addStrip(furnitureStrip, plan::pavementWidth, NavArea::CiviliansSpawn);
    }
    const std::vector<plan::ShorePoint>& shore = plan::Shore();
    for (int i = 0; i < Count(shore); ++i) {
        // The last point is joined to the first, which closes the ring.
        const plan::ShorePoint& next = shore[(i + 1) % Count(shore)];
        geometry.AddFloor({AtGroundLevel(shore[i].inland), AtGroundLevel(shore[i].edge), AtGroundLevel(next.edge),
                           AtGroundLevel(next.inland)},
                          NavArea::OnFootOnly);
    }
}

void AddSite(NavGeometry& geometry, const plan::Site& site) {
    geometry.AddDetail(BoxOf(site.inside));
    for (const plan::Room& room : site.rooms)
        AddFloor(geometry, room.area, site.FloorLevel(), site.hasInterior ? NavArea::OnFootOnly : NavArea::Shop);
    for (const plan::Volume& solid : site.Solids()) geometry.AddSolid(BoxOf(solid));
    for (int i = 0; i < Count(site.openings); ++i) {
        const plan::Opening& door = site.openings[i];
        // The doors come first in the list, so the openings after `doorCount` are passed over
        // unless they are vaults. A solid as deep as the wall fills each one that is kept, and
        // that makes the gap in the mesh.
        if (i >= site.doorCount && door.kind != plan::OpeningKind::Vault) continue;
        const float threshold = door.spot.position.y;
        geometry.AddSolid(BoxOf({door.Footprint(plan::halfWallThickness), threshold, threshold + door.TopHeight()}));
    }
}

NavGeometry DescribeCity() {
    NavGeometry geometry;
    // The costs are a driver's, who leaves the lanes only for a real short cut.
    geometry.areas[NavArea::Road] = {"Road", 1};
    // A metre here weighs as much as three in the lanes, and a metre of pavement as much as six.
    geometry.areas[NavArea::Roadside] = {"Roadside", 3};
    geometry.areas[NavArea::CiviliansSpawn] = {"Civilians Spawn", 6};
    geometry.areas[NavArea::Walkable] = {"Walkable", 6};

    AddStreets(geometry);
    AddLots(geometry);
    AddWaterfront(geometry);
    for (const plan::Site& site : plan::Sites()) AddSite(geometry, site);
    for (const plan::Volume& obstacle : CityObstacles()) geometry.AddSolid(BoxOf(obstacle));
    for (const plan::GaragePlace& garage : plan::Garages())
        geometry.AddSolid(BoxOf({garage.building, plan::groundLevel, plan::groundLevel + garage.height}));
    for (const plan::FuelStationPlace& station : plan::FuelStations()) {
        for (const plan::Volume& island : PumpIslands(station)) geometry.AddSolid(BoxOf(island));
    }
    return geometry;
}

}  // namespace

const NavBake& CityNavigation() {
    // A local static is initialised once even when several threads arrive together; the others
    // wait until the bake is done.
    static const NavBake bake = BakeNavMesh(DescribeCity());
    return bake;
}

void BuildNavigation() {
    NewObject("Navigation").Add<NavSurface>().bake = CityNavigation();

    Object& spots = NewObject("WaitingSpots");
    spots.Add<WaitingSpots>();
    for (const plan::Site& site : plan::Sites()) {
        if (site.hasInterior) continue;
        Object& group = spots.AddChild(std::string(site.name), site.front);
        group.Add<WaitingSpotsGroup>();
        // Out of the door is the group's negative z, so {-3, 5} becomes (-3, 0, -5).
        for (const Vec2 spot : waitingSpots) group.AddChild("Spot", {spot.x, 0, -spot.y});
    }
}

}  // namespace corvadine::content
