/*
 * Lays the town's lanes and checks them through the drivers that use them: one wanders at random
 * over the roads, others ask whether a crossing is free. The fixture builds the traffic once per
 * test, and the tests reach roads, junctions and checkpoints through it. Drivers move only when a
 * test calls SetTarget, so each test sets the pace and the order itself.
 */
#include "content/streets/lanes.h"

#include <set>

#include "content/plan/island.h"
#include "platform/base/lists.h"
#include "support/engine/engine_test.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_traffic_driving.h"
#include "world/traffic/road_checkpoint.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

/// No frame is run, so the managers never start and need no game around them.
class Lanes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assemble([&] { traffic = content::BuildLanes(); });
    }

    /// A driver in a bare car, who only draws his way with its dice.
    static CarAITrafficDriving& NewDriver(float yaw = 0) {
        // The hub, the vehicle info and the driver are linked by hand here. The yaw turns the
        // whole car, which gives the driver his heading.
        Object& car = NewObject("Car", {}, Quat::Yaw(yaw));
        car.SetActive(false);
        CarAI& hub = car.Add<CarAI>();
        hub.vehicleInfo = car.Add<VehicleInfo>();
        CarAITrafficDriving& driver = car.Add<CarAITrafficDriving>();
        driver.carAI = hub;
        return driver;
    }

    // Finds the first four-armed junction in the plan and uses its index for the built one, so
    // both lists must keep the same order and the plan must hold such a junction.
    RoadIntersection& Crossroads(bool withLights) const {
        const auto junction = std::ranges::find_if(plan::Junctions(), [&](const plan::Junction& each) {
            return each.ArmCount() == 4 && each.hasLights == withLights;
        });
        return *traffic->intersections[junction - plan::Junctions().begin()];
    }

    Ref<TrafficManager> traffic;
};

TEST_F(Lanes, ADriverWandersOverTheWholeTownOnTheRightWithoutAUTurnOrADeadEnd) {
    CarAITrafficDriving& driver = NewDriver();
    driver.SetTarget(traffic->roads.front().frontCp);
    std::set<const RoadIntersection*> visited;
    // Counts the targets in a row at one junction. Entering gives 1 and two more checkpoints there
    // give 3; a fourth means that he is circling back.
    int withinJunction = 1;
    for (int leg = 0; leg < 20000; ++leg) {
        const RoadCheckpoint* from = driver.Targets()[0];
        RoadCheckpoint* to = driver.Targets()[1];
        ASSERT_TRUE(to) << "a dead end at " << testing::PrintToString(from->position());
        withinJunction = to->intersection == from->intersection ? withinJunction + 1 : 1;
        ASSERT_LE(withinJunction, 3) << "a U-turn";

        const Vec3 way = Normalized(to->position() - from->position());
        const Vec3 middle = Lerp(from->position(), to->position(), 0.5f);
        ASSERT_TRUE(plan::IsRoad(middle));
        // Only legs between junctions are checked for side and facing. The probe lies 6 to the
        // right of the leg's middle and must miss the road, which it would not do from the left
        // lane.
        if (withinJunction == 1) {
            ASSERT_LT(Angle(way, to->transform().Forward()), 0.1f) << "it arrives against the checkpoint's facing";
            ASSERT_FALSE(plan::IsRoad(middle + Quat::Yaw(90) * way * 6)) << "it drives on the left";
        }
        visited.insert(to->intersection);
        driver.SetTarget(to);
    }
    // The set keeps a junction once however often he passes, so equal sizes mean that he has been
    // to them all.
    EXPECT_EQ(visited.size(), plan::Junctions().size());
}

TEST_F(Lanes, TheFirstToArriveHoldsACrossingAgainstCrossTrafficOnly) {
    const RoadIntersection& crossing = Crossroads(false);
    const auto& inner = crossing.checkpoints;
    CarAITrafficDriving& northbound = NewDriver(plan::north);
    // Five degrees off north still counts as the same direction of travel, unlike the westbound
    // car.
    CarAITrafficDriving& follower = NewDriver(plan::north + 5);
    CarAITrafficDriving& westbound = NewDriver(plan::west);
    // Each has come from a different checkpoint.
    int road = 0;
    for (CarAITrafficDriving* driver : {&northbound, &follower, &westbound}) {
        driver->SetTarget(traffic->roads[road++].frontCp);
        driver->SetTarget(inner[0]);
    }
    // The empty slots are those before a dead end.
    const LookAhead north{inner[0], inner[3]};
    const LookAhead west{inner[3], inner[2]};

    // The hold covers inner[0] and inner[3]. West needs inner[3] and has to wait, while inner[2]
    // alone is outside the hold and stays free even for the westbound car.
    crossing.HoldIntersection(north, northbound);
    EXPECT_TRUE(crossing.IsFree(north, northbound));
    EXPECT_TRUE(crossing.IsFree(north, follower));
    EXPECT_FALSE(crossing.IsFree(west, westbound));
    EXPECT_TRUE(crossing.IsFree({inner[2]}, westbound));
}

TEST_F(Lanes, OnlyGreenLetsACarIntoACrossingWithLights) {
    const RoadIntersection& crossing = Crossroads(true);
    RoadCheckpoint* entry = crossing.checkpoints.back();
    for (const TrafficColor colour : {TrafficColor::Green, TrafficColor::Yellow, TrafficColor::Red}) {
        entry->setTrafficColor(colour);
        EXPECT_EQ(crossing.IsFree({entry}, NewDriver()), colour == TrafficColor::Green);
        // The right neighbour must be free under each colour, or a car that entered on green could
        // not clear the crossing after the change.
        EXPECT_TRUE(crossing.IsFree({entry->rightNeighbor}, NewDriver())) << "a car halts in the middle";
    }
}

}  // namespace
}  // namespace corvadine
