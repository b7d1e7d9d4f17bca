#include "content/plan/island.h"
#include "content/vehicles/car_design.h"
#include "support/play.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

/// From the middle of the street before the longest one that runs east and west, across their junction, to the middle
/// of the longest one, which leaves the rest of it to stop in.
struct Avenue {
    Vec3 start;
    float endX;
};

Avenue AnEastboundAvenue() {
    const auto& streets = plan::Streets();
    const plan::Street& street = *std::ranges::max_element(
        streets, {}, [](const plan::Street& each) { return each.runsEastWest ? each.carriageway.Width() : 0; });
    const float lane = street.carriageway.Center().y - plan::laneOffset;
    const int before = plan::Junctions()[street.from].streets[3];
    const float startX =
        before == plan::Junction::noStreet ? street.carriageway.minX + 5 : streets[before].carriageway.Center().x;
    return {{startX, plan::streetLevel, lane}, street.carriageway.Center().x};
}

// The streets are level from kerb to kerb and meet their junctions flush, so that nothing but the wheel turns a car.
TEST_F(Play, EveryCarHoldsItsLaneDownACityStreetUnderTheThrottleAlone) {
    const Avenue avenue = AnEastboundAvenue();
    const plan::Spot start{avenue.start, plan::east};
    StartAs(Robber, start);
    EmptyTheStreets();
    for (const content::CarDesign& design : content::CarDesigns()) {
        SCOPED_TRACE(design.name);
        // Near him, it is there at once.
        const plan::Spot aside{start.position + Vec3::back * 4, start.yaw};
        PlacePlayer(start);
        EnterVehicle(PlaceVehicle(design.modelId, aside));
        MoveVehicle(start);
        float widest = 0;
        PressKey(Key::W);
        WaitUntil("the end of the street", [&] {
            widest = std::max(widest, std::abs(Vehicle().position().z - avenue.start.z));
            return Vehicle().position().x > avenue.endX;
        });
        ReleaseKey(Key::W);
        EXPECT_LT(widest, 0.2f) << "metres off its line";
        EXPECT_NEAR(DeltaAngle(plan::east, Vehicle().transform().EulerAngles().y), 0, 0.5f);
        Object& car = Vehicle().object();
        LeaveVehicle();
        car.SetActive(false);
    }
}

}  // namespace
}  // namespace corvadine
