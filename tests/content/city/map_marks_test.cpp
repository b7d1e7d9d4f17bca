#include <gtest/gtest.h>

#include "content/city/city.h"
#include "content/plan/island.h"
#include "content/plan/sites.h"
#include "content/screens/hud/hud_kit.h"
#include "hud/map/map_points.h"

namespace corvadine::content {
namespace {

/// A newcomer heads for the icon on his minimap. It must touch the street that leads in, with nothing built between,
/// or from behind the block it points him at the backs of the shops in front of it.
TEST(MapMarks, EveryJobIsMarkedWhereItsIconTouchesTheStreetThatLeadsIn) {
    const float iconReach = miniMapIconSide / 2 / MapPoints::locationOffset;
    for (const plan::Site& site : plan::Sites()) {
        SCOPED_TRACE(site.name);
        const Vec3 mark = site.jobPosition;
        const float pavementEdge = site.streetZ + plan::streetHalfWidth;
        EXPECT_LT(mark.z - pavementEdge, iconReach) << "metres back from the pavement";

        std::vector<plan::Area> built;
        for (const plan::Volume& obstacle : CityObstacles()) built.push_back(obstacle.area);
        for (const plan::Site& other : plan::Sites()) built.push_back(other.building);
        for (float z = pavementEdge; z < mark.z - 0.3f; z += 0.5f) {
            const Vec3 step{mark.x, mark.y, z};
            EXPECT_FALSE(std::ranges::any_of(built, [&](const plan::Area& area) { return area.Contains(step); }))
                << z - pavementEdge << " m in from the pavement";
        }
        EXPECT_TRUE(plan::LotAt(mark) == plan::LotAt(site.front)) << "on the site's own ground";
    }
}

}  // namespace
}  // namespace corvadine::content
