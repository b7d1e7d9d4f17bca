/*
 * Builds the navigation mesh and probes it from the plan's own points. For each site it drives
 * from the first junction to the street in front, walks on to the doorstep and looks for ground
 * under the posts, and at the end it samples the robbers' spawns.
 */
#include "content/streets/navigation.h"

#include "content/plan/island.h"
#include "content/plan/places.h"
#include "content/plan/sites.h"
#include "platform/navigation/nav_mesh.h"
#include "support/engine/engine_test.h"
#include "world/ai/nav_areas.h"

namespace corvadine {
namespace {

using CityMesh = EngineTest;

TEST_F(CityMesh, CarsKeepToTheStreetsAndEveryPostHasGroundUnderIt) {
    Assemble(content::BuildNavigation);

    const Vec3 start = plan::Junctions().front().position;
    for (const plan::Site& site : plan::Sites()) {
        SCOPED_TRACE(site.name);
        // This point ends the drive and starts both walks, so it must lie on ground open to cars
        // and to people alike.
        const Vec3 street{site.front.x, plan::streetLevel, site.streetZ};
        const NavPath drive = NavMesh::CalculatePath(start, street, NavArea::openToCars);
        EXPECT_EQ(drive.status, NavPath::Status::Complete);
        for (const Vec3 corner : drive.corners) EXPECT_TRUE(plan::IsRoad(corner)) << testing::PrintToString(corner);
        EXPECT_EQ(NavMesh::CalculatePath(street, site.Doorstep().position).status, NavPath::Status::Complete);
        // Only the door's link leads in.
        EXPECT_EQ(NavMesh::CalculatePath(street, site.Hall().position).status, NavPath::Status::Partial);

        // The hall must lie in the area that fits the site: on foot only with an interior, shop
        // without. The mask makes the sample fail on ground of another kind.
        const AreaMask indoors = AreaBit(site.hasInterior ? NavArea::OnFootOnly : NavArea::Shop);
        EXPECT_TRUE(NavMesh::Sample(site.Hall().position, 0.3f, indoors));
        for (const auto* spots : {&site.staff, &site.robberPosts, &site.bystanders, &site.heist.policeEntries}) {
            for (const plan::Spot& spot : *spots)
                EXPECT_TRUE(NavMesh::Sample(spot.position, 0.5f)) << testing::PrintToString(spot.position);
        }
    }
    for (const plan::Spot& spawn : plan::RobberSpawns())
        EXPECT_TRUE(NavMesh::Sample(spawn.position, 0.3f, NavMesh::AreaNamed("Civilians Spawn")));
}

}  // namespace
}  // namespace corvadine
