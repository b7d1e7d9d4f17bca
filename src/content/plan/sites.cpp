/*
 * Works out positions and solid volumes from finished site plans, and holds the table of all ten
 * sites. The table is built on the first call to Sites and then kept, so references into it stay
 * good for the rest of the run. Solids builds on Walls, and Till on the first counter and the
 * heist's work points.
 */
#include "content/plan/sites.h"

#include "content/plan/island.h"
#include "content/plan/site_draft.h"

namespace corvadine::plan {
namespace {

/// Clear of the door's own reach, so that arriving does not offer the way back at once.
constexpr float arrivalDistance = 2.6f;

}  // namespace

Volume ShowCase::Reach() const {
    const Vec3 size = StandardSize(FixtureKind::DisplayCase);
    // The box is 1.2 m deep, so with its middle 0.6 m before the case's front edge it begins right
    // at the glass.
    const Spot customer{spot.Offset(0, 0, size.z / 2 + 0.6f), spot.yaw};
    return Fixture{FixtureKind::DisplayCase, customer, {size.x - 0.6f, 2, 1.2f}}.Box();
}

Vec3 ShowCase::PiecePosition(int piece) const {
    const Vec3 size = StandardSize(FixtureKind::DisplayCase);
    // Pieces sit in the middle of equal shares: four of them get 0.125, 0.375, 0.625 and 0.875,
    // which keeps the outer ones off the ends.
    const float share = (static_cast<float>(piece) + 0.5f) / static_cast<float>(values.size());
    return spot.Offset((0.5f - share) * (size.x - 0.2f), size.y, 0);
}

Spot Site::Doorstep() const {
    return {front - Vec3{0, 0, arrivalDistance}, south};
}
Spot Site::Hall() const {
    return {{front.x, FloorLevel(), front.z + arrivalDistance}, north};
}

std::vector<Volume> Site::Walls() const {
    const Volume shell{building, groundLevel, groundLevel + height};
    // A site with an interior keeps its building as one unbroken block, since its rooms lie
    // elsewhere. A shop's shell is split up round its openings.
    std::vector<Volume> solids = hasInterior ? std::vector{shell} : WallsAround(shell, -halfWallThickness, openings);
    for (const Room& room : rooms) {
        const Volume space{room.area, FloorLevel(), FloorLevel() + room.height};
        std::ranges::copy(WallsAround(space, halfWallThickness, openings), std::back_inserter(solids));
    }
    for (const Fixture& fixture : porch) solids.push_back(fixture.Box());
    return solids;
}

std::vector<Volume> Site::Solids() const {
    std::vector<Volume> solids = Walls();
    for (const Fixture& fixture : fixtures) solids.push_back(fixture.Box());
    return solids;
}

const Fixture& Site::FirstFixture(FixtureKind wanted) const {
    return *std::ranges::find(fixtures, wanted, &Fixture::kind);
}
const Opening& Site::FirstOpening(OpeningKind wanted) const {
    return *std::ranges::find(openings, wanted, &Opening::kind);
}

Vec3 Site::Till(int index) const {
    const Fixture& counter = FirstFixture(FixtureKind::Counter);
    // Depth and height come from the counter and x from the work point, so two registers can share
    // one counter. The index must be below the number of work points.
    return counter.spot.Offset(0, counter.size.y, 0).WithX(heist.workPoints[index].x);
}

const std::array<Site, siteCount>& Sites() {
    // SiteOf uses the id as an index, so this order must match SiteId. A wrong count fails to
    // compile, but a wrong order does not.
    static const std::array sites{
        GasStation(SiteId::GasStation1),
        GasStation(SiteId::GasStation2),
        BetCenter(),
        JewelryStore(),
        Casino(),
        CentralBank(),
        WatchShop(),
        BlueCorp(),
        PoliceStation(SiteId::PoliceStation1, "Death Wish A", {114, groundLevel, 42}),
        PoliceStation(SiteId::PoliceStation2, "Death Wish B", {-274, groundLevel, 407}),
    };
    return sites;
}

}  // namespace corvadine::plan
