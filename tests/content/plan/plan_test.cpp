/*
 * Checks the city's plan as plain data, without building any meshes. The tests go from large to
 * small: the ground is covered without gaps or overlaps, the shore's pieces are well formed,
 * plots, vehicles and spawn points stand on the right kind of ground, and the points of interest
 * in each site can be reached on foot. The last of these relies on a flood fill over the site's
 * floor, which treats a person as a square column that solids may block.
 */
#include <gtest/gtest.h>

#include "content/plan/island.h"
#include "content/plan/places.h"
#include "content/plan/sites.h"

namespace corvadine::plan {
namespace {

// Positive when b lies anticlockwise of a, with x to the right and y up; negative when clockwise.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float SizeOf(const Area& area) {
    return area.Width() * area.Depth();
}

// A solid blocks when it comes within 0.4 metres sideways and overlaps the 1.8 metres above the
// feet. For feet at 0, a beam from 2.0 to 3.0 passes overhead, and a slab whose top is at 0 is
// floor.
bool IsBlocked(const std::vector<Volume>& solids, Vec3 feet) {
    constexpr float bodyRadius = 0.4f;
    return std::ranges::any_of(solids, [&](const Volume& solid) {
        return solid.area.Grown(bodyRadius).Contains(feet) && solid.bottom < feet.y + 1.8f && solid.top > feet.y;
    });
}

/// The floor that can be walked to from a site's door, on a grid of small squares.
class Walkable {
public:
    // The far corner has the highest index, so one more than that is the size of the grid.
    explicit Walkable(const Site& site) : area(site.inside.area), reached(Index(area.maxX, area.maxZ) + 1) {
        const std::vector<Volume> solids = site.Solids();
        // A flood fill with its own stack. Neighbours are pushed unchecked and sorted out when
        // popped, where the test for squares already reached is what ends the loop. Each step
        // keeps the hall's height, so the walk is level. If the hall's own spot is blocked,
        // nothing is reached.
        for (std::vector<Vec3> open{site.Hall().position}; !open.empty();) {
            const Vec3 at = open.back();
            open.pop_back();
            if (!area.Contains(at) || Reaches(at) || IsBlocked(solids, at)) continue;
            reached[Index(at.x, at.z)] = true;
            for (const Vec3 way : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}}) {
                open.push_back(at + way * step);
            }
        }
    }

    // The bounds are tested first, because a point outside could give an index beyond the grid.
    // Height plays no part: a point counts as reached when its nearest square is.
    bool Reaches(Vec3 point) const { return area.Contains(point) && reached[Index(point.x, point.z)]; }

private:
    static constexpr float step = 0.25f;

    // Squares are numbered row by row along x, and the extra column is there because both edges
    // have one. In an area 10 metres wide a row holds 41, so a point 1 metre along x and 0.5 along
    // z gets 2 * 41 + 4 = 86.
    size_t Index(float x, float z) const {
        return std::lround((z - area.minZ) / step) * (std::lround(area.Width() / step) + 1) +
               std::lround((x - area.minX) / step);
    }

    // Must stay declared before `reached`, whose initialiser calls Index and so reads this.
    Area area;
    std::vector<bool> reached;
};

TEST(Plan, StreetsAndLotsFillTheTownExactly) {
    std::vector<Area> pieces;
    for (const Lot& lot : Lots()) pieces.push_back(lot.Kerb());
    for (const Street& street : Streets()) pieces.push_back(street.carriageway);
    for (const Junction& junction : Junctions()) pieces.push_back(junction.Square());

    float covered = 0, enclosed = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        covered += SizeOf(pieces[i]);
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(pieces[i].Overlaps(pieces[j])) << i << " and " << j;
    }
    const auto& kerb = OuterKerb();
    // The shoelace formula, with the operands swapped so that a clockwise outline gives a positive
    // area: the corners (0,0), (0,2), (2,2), (2,0) add up to 8 / 2 = 4.
    for (size_t i = 0; i < kerb.size(); ++i) enclosed += Cross(kerb[(i + 1) % kerb.size()], kerb[i]) / 2;
    // As no two pieces overlap, equal areas mean that they leave no gap inside the kerb.
    EXPECT_FLOAT_EQ(covered, enclosed);

    for (const Junction& junction : Junctions()) EXPECT_GE(junction.ArmCount(), 2);
    for (const Lot& lot : Lots()) EXPECT_TRUE(Blocks()[BlockAt(lot.area.CenterAt(0))].area.Encloses(lot.area));
    EXPECT_LE(Blocks().size(), 30u);
}

TEST(Plan, ShorePiecesAreConvexAndOnTheMap) {
    for (size_t i = 0; i < Shore().size(); ++i) {
        const ShorePoint &a = Shore()[i], &b = Shore()[(i + 1) % Shore().size()];
        const Vec2 corners[] = {a.inland, a.edge, b.edge, b.inland};
        for (int c = 0; c < 4; ++c) {
            // Every corner must turn clockwise; one turn the other way would make the piece
            // concave.
            EXPECT_LT(Cross(corners[(c + 1) % 4] - corners[c], corners[(c + 2) % 4] - corners[(c + 1) % 4]), 0) << i;
        }
        EXPECT_TRUE(Blocks()[BlockAt({a.edge.x, 0, a.edge.y})].area.Contains(a.edge.x, a.edge.y)) << i;
    }
}

TEST(Plan, PlacesStandOnTheRightGround) {
    for (const Plot& plot : Plots()) {
        const Lot* lot = LotAt(plot.area.CenterAt(0));
        ASSERT_TRUE(lot);
        EXPECT_TRUE(lot->area.Encloses(plot.area) && plot.area.Encloses(plot.building.area));
        // Each plot overlaps itself, so a count of 1 means that it meets no other.
        EXPECT_EQ(std::ranges::count_if(Plots(), [&](const Plot& other) { return other.area.Overlaps(plot.area); }), 1);
    }
    for (const ParkedVehicle& vehicle : ParkedVehicles()) {
        const Vec3 at = vehicle.spot.position;
        // The height chooses the rule: a vehicle at exactly street level must be on a road, and
        // one at any other height on a lot.
        EXPECT_TRUE(at.y == streetLevel ? IsRoad(at) : LotAt(at) != nullptr) << at.x << ", " << at.z;
        for (const Junction& junction : Junctions()) EXPECT_FALSE(junction.Square().Grown(15).Contains(at));
    }
    for (const Spot& spawn : RobberSpawns()) EXPECT_TRUE(IsLand(spawn.position) && !IsRoad(spawn.position));
    for (const int i : {0, 1}) EXPECT_TRUE(StationBoxes()[i].Contains(CopSpawns()[i].position));
    EXPECT_TRUE(SiteOf(SiteId::JewelryStore).rooms.back().area.Contains(29.704f, 717.285f));
}

TEST(Plan, EverythingInASiteCanBeWalkedTo) {
    // Indexed by the value of SiteId, so the order here must follow that enum.
    const int doorCounts[siteCount] = {3, 3, 2, 4, 5, 5, 3, 9, 25, 25};
    for (const Site& site : Sites()) {
        SCOPED_TRACE(site.name);
        EXPECT_EQ(site.doorCount, doorCounts[static_cast<int>(site.id)]);

        std::vector<Vec3> points = site.heist.workPoints;
        for (const auto& spots : {site.staff, site.robberPosts, site.bystanders, site.heist.policeEntries}) {
            for (const Spot& spot : spots) points.push_back(spot.position);
        }
        for (const ShowCase& showCase : site.cases) points.push_back(showCase.Reach().Center());
        for (int door = site.hasInterior ? 2 : 1; door < site.doorCount; ++door) {
            // Points 0.9 metres to either side of the opening, so a door blocked on one side
            // fails.
            for (const float side : {-0.9f, 0.9f}) points.push_back(site.openings[door].spot.Offset(0, 0, side));
        }
        if (site.hasInterior) points.push_back(site.heist.lootPoint);

        const Walkable floor(site);
        for (const Vec3 point : points) {
            EXPECT_TRUE(floor.Reaches(point)) << point.x - site.front.x << ", " << point.z - site.front.z;
        }
        for (const Room& room : site.rooms) {
            // A room is furthest from a point at one of its corners; with the front on the low-z
            // side, these two are the ones to test.
            for (const float x : {room.area.minX, room.area.maxX}) {
                const Vec3 farCorner{x, site.FloorLevel(), room.area.maxZ};
                EXPECT_LT(Distance(farCorner, site.front), site.online.highRiskRadius);
            }
        }
        // The world's origin must lie outside every site's radius.
        EXPECT_GT(Length(site.front), site.online.highRiskRadius);
    }
}

}  // namespace
}  // namespace corvadine::plan
