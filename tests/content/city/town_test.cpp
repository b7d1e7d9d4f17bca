#include <gtest/gtest.h>

#include "content/city/building_mesh.h"
#include "content/city/city.h"
#include "content/city/clusters.h"
#include "content/kit/mesh_builder.h"
#include "content/plan/places.h"
#include "content/sites/site_building.h"
#include "content/vehicles/car_meshes.h"

namespace corvadine::content::town {
namespace {

std::string Describe(Vec3 point) {
    return fmt::format("at ({:.0f}, {:.0f})", point.x, point.z);
}

/// Whether the line between two points passes through one of the mesh's triangles, from either side.
bool Crosses(const Mesh& mesh, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[corner]].position;
        const Vec3 ab = mesh.vertices[mesh.indices[corner + 1]].position - a;
        const Vec3 ac = mesh.vertices[mesh.indices[corner + 2]].position - a;
        const Vec3 across = Cross(along, ac);
        const float determinant = Dot(ab, across);
        if (std::abs(determinant) < 1e-9f) continue;
        const Vec3 offset = from - a;
        const float u = Dot(offset, across) / determinant;
        const Vec3 up = Cross(offset, ab);
        const float v = Dot(along, up) / determinant, t = Dot(ac, up) / determinant;
        if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1) return true;
    }
    return false;
}

TEST(Town, APitchedRoofHidesTheWholeOfTheBoxThatHidesWhatIsBehindIt) {
    int roofs = 0;
    for (const Quarter& quarter : Quarters()) {
        for (const Building& building : quarter.buildings) {
            const std::optional<Volume> core = RoofCoreOf(building);
            // A sample of every kind of house.
            if (!core || roofs++ % 5 != 0) continue;
            for (const Nearness nearness : {Nearness::Near, Nearness::Far}) {
                MeshBuilder mesh;
                AddShell(mesh, building, nearness);
                const MeshPtr shell = mesh.Build();
                // A little inside its sides, the ends of the gables among them.
                const Area top = core->area.Grown(-0.05f);
                const float outside = Length(Vec2{building.Top().area.Width(), building.Top().area.Depth()}) / 2;
                for (const float x : {top.minX, top.Center().x, top.maxX}) {
                    for (const float z : {top.minZ, top.Center().y, top.maxZ}) {
                        const Vec3 point{x, core->top - 0.01f, z};
                        for (int yaw = 0; yaw < 360; yaw += 30) {
                            for (const float distance : {12.f, 40.f}) {
                                // From the street, and from a window across it as high as the eaves.
                                for (const float eye : {building.tiers.front().box.bottom + 1.7f, core->bottom}) {
                                    const Vec3 from = building.Top().Center() + Quat::Yaw(static_cast<float>(yaw)) *
                                                                                    Vec3::forward *
                                                                                    (outside + distance);
                                    EXPECT_TRUE(Crosses(*shell, from.WithY(eye), point))
                                        << Describe(point) << " at " << point.y << " m, seen from " << Describe(from)
                                        << " at " << eye << " m, "
                                        << (nearness == Nearness::Near ? "near" : "from afar");
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(roofs, 20);
}

// The houses in front of a site hide its body only when all of it is below their roof line, so a flag, a dome or a
// mast on its roof is drawn apart: the body is often hidden while that still shows.
TEST(Town, WhatStandsHighOnASiteRoofIsDrawnApartFromItsBody) {
    constexpr float mostOverTheRoof = 2, behindTheFront = 1;
    int withRaised = 0;
    for (const plan::Site& site : plan::Sites()) {
        const FacadeModels facade = SiteFacade(site);
        const auto high = std::ranges::count_if(facade.body->vertices, [&](const Vertex& vertex) {
            return vertex.position.z > behindTheFront && vertex.position.y > site.height + mostOverTheRoof;
        });
        EXPECT_EQ(high, 0) << site.name << ": corners high over the roof, behind the front";
        if (facade.raised->indices.empty()) continue;
        ++withRaised;
        EXPECT_GE(facade.raised->bounds.min.y, site.height - 0.01f) << site.name << ": raised from the roof";
    }
    EXPECT_GE(withRaised, 4);
}

TEST(Town, LeavesRoadsPlotsAndSpawnPointsClear) {
    std::vector<Area> clear;
    for (const plan::Street& street : plan::Streets())
        clear.push_back(street.carriageway.Grown(plan::pavementWidth - 0.1f));
    for (const plan::Plot& plot : plan::Plots()) clear.push_back(plot.area);
    for (const Volume& obstacle : CityObstacles()) {
        const bool intrudes =
            std::ranges::any_of(clear, [&](const Area& area) { return area.Overlaps(obstacle.area); });
        EXPECT_FALSE(intrudes) << Describe(obstacle.Center());
    }
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) {
            const Vec3 foot = prop.spot.position;
            EXPECT_FALSE(plan::IsRoad(foot)) << Describe(foot);
            for (const plan::Spot& spawn : plan::RobberSpawns())
                EXPECT_GT(Distance(spawn.position, foot), 2) << Describe(foot);
        }
    }
}

TEST(Town, BoatsFloatAndAllElseOnTheShoreStandsOnLand) {
    for (const Quarter& quarter : Quarters()) {
        for (const Prop& prop : quarter.props) {
            if (quarter.lot || prop.kind == PropKind::Boulder) continue;
            const bool boat = prop.kind == PropKind::Freighter || prop.kind == PropKind::Sailboat;
            EXPECT_NE(plan::IsLand(prop.spot.position), boat) << Describe(prop.spot.position);
        }
    }
}

// What sticks out of its cluster's bounds would vanish at the edge of the screen.
TEST(Town, ClustersHoldTheirMeshes) {
    using enum PropType::Role;
    for (std::size_t index = 0; index < Quarters().size(); index += 5) {
        for (PropType::Role role : {Breakable, Small, Large}) {
            for (const Cluster& cluster : ClustersOf(Quarters()[index], role)) {
                MeshBuilder mesh;
                for (const Prop* prop : cluster.props) AddProp(mesh, *prop);
                for (const auto& [building, side] : cluster.fronts) AddTrimmings(mesh, *building, side);
                const Bounds built = mesh.Build()->bounds, room = cluster.bounds.Grown(0.05f);
                EXPECT_TRUE(room.Contains(built.min) && room.Contains(built.max)) << Describe(built.Center());
            }
        }
    }
}

// It rides two to four metres above the road, and moves in front of what it meets on its line from the car.
TEST(Town, WhateverIsDrawnWhereTheFollowCameraRidesIsAnObstacleToIt) {
    constexpr float lowest = 2.2f, highest = 3.8f, wallReach = 0.4f, boughReach = 0.3f, tolerance = 0.05f;
    for (std::size_t index = 0; index < Quarters().size(); index += 3) {
        const Quarter& quarter = Quarters()[index];
        MeshBuilder mesh;
        std::vector<Bounds> obstacles;
        for (const Building& building : quarter.buildings) {
            // Lettering and lamps on a wall are as good as the wall.
            for (const Volume& solid : building.Solids()) obstacles.push_back(solid.ToBounds().Grown(wallReach));
            std::ranges::copy(OverheadOf(building), std::back_inserter(obstacles));
            for (Side side : allSides) {
                if (building.FacesStreet(side)) AddTrimmings(mesh, building, side);
            }
        }
        for (const Prop& prop : quarter.props) {
            AddProp(mesh, prop);
            // So are the boughs where they fork off a trunk.
            for (const Volume& solid : SolidsOf(prop)) obstacles.push_back(solid.ToBounds().Grown(boughReach));
            std::ranges::copy(CameraObstaclesOf(prop), std::back_inserter(obstacles));
        }
        for (const Vertex& vertex : mesh.Draft().vertices) {
            const Vec3 point = vertex.position;
            if (point.y < plan::groundLevel + lowest || point.y > plan::groundLevel + highest) continue;
            const bool seen =
                std::ranges::any_of(obstacles, [&](const Bounds& box) { return box.Grown(tolerance).Contains(point); });
            EXPECT_TRUE(seen) << Describe(point) << " at height " << point.y - plan::groundLevel;
        }
    }
}

// A van driven along the pavement, close to the shops, passes under their awnings: nothing drawn on it goes through
// the cloth.
TEST(Town, EveryVehicleDrivesUnderTheAwnings) {
    constexpr float clearance = 0.05f;
    float tallest = 0;
    std::string_view name;
    for (const CarDesign& design : CarDesigns()) {
        const CarMeshes& meshes = MeshesOf(design);
        for (const MeshPtr& part : {meshes.paint, meshes.secondPaint, meshes.trim, meshes.glass, meshes.lamps}) {
            if (part->vertices.empty() || part->bounds.max.y <= tallest) continue;
            tallest = part->bounds.max.y;
            name = design.name;
        }
    }
    for (const Quarter& quarter : Quarters()) {
        for (const Building& building : quarter.buildings) {
            if (building.kind != Building::Kind::Shop) continue;
            for (const Bounds& awning : OverheadOf(building))
                EXPECT_GT(awning.min.y - plan::groundLevel, tallest + clearance)
                    << name << " " << Describe(awning.Center());
        }
    }
}

}  // namespace
}  // namespace corvadine::content::town
