/*
 * Bakes one garden into a navigation mesh and checks queries, paths, agents, obstacles and links
 * against its known measurements. Garden describes the geometry, the fixture installs its bake as
 * a surface in each test, and AgentAt and Link put agents and doors on it. Walk gives an agent a
 * goal and runs frames until it arrives, showing a callback each place on the way, so a test can
 * check the whole route and not just its end.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_link.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

constexpr int lawn = 0;
constexpr int pond = 5;
constexpr int room = 7;

/// A lawn over several tiles with a pond, a shut room with an open closet, a thin fence, a terrace and a cellar.
NavGeometry Garden() {
    // One unit is a metre and the lawn's top is at y = 0. The tests below rely on these
    // coordinates, so moving a box means working out their expected numbers again.
    NavGeometry garden;
    garden.areas[pond] = {"Pond", 10};
    garden.AddFloor(NavBox::Between({-50, -1, -50}, {50, 0, 50}), lawn);
    // Lies at the same height as the lawn around it, so the pond's edge is a change of area, not a
    // step or a wall.
    garden.AddFloor(NavBox::Between({-40, -1, -10}, {-30, 0, 10}), pond);
    garden.AddSolid({{0, 1, -30}, {12, 2, 0.05f}, 30});

    garden.AddFloor(NavBox::Between({20, -1, 20}, {30, 0, 30}), room);
    // Four walls without a door: the room can be entered only over a link. The two solids at z =
    // 26 part off the closet and leave a gap from 24.33 to 25.53, which is 1.2 m.
    garden.AddSolid(NavBox::Between({20, 0, 20}, {30, 3, 20.2f}));
    garden.AddSolid(NavBox::Between({20, 0, 29.8f}, {30, 3, 30}));
    garden.AddSolid(NavBox::Between({20, 0, 20}, {20.2f, 3, 30}));
    garden.AddSolid(NavBox::Between({29.8f, 0, 20}, {30, 3, 30}));
    garden.AddSolid(NavBox::Between({20, 0, 26}, {24.33f, 3, 26.2f}));
    garden.AddSolid(NavBox::Between({25.53f, 0, 26}, {30, 3, 26.2f}));
    garden.AddDetail(NavBox::Between({20, 0, 20}, {30, 3, 30}));

    // Climbs 3 m over a run of 6 m and ends at z = 36, exactly where the terrace floor begins with
    // its top at the same height.
    garden.AddRamp({-30, 0, 30}, {-30, 3, 36}, 3, room);
    garden.AddFloor(NavBox::Between({-35, 2.8f, 36}, {-25, 3, 44}), room);
    garden.AddDetail(NavBox::Between({-35, 0, 30}, {-25, 3, 44}));
    // The cellar's top is at -19, below the lawn and joined to it by nothing, so here too a link
    // is the only way.
    garden.AddFloor(NavBox::Between({10, -20, -20}, {30, -19, 0}), room);
    return garden;
}

class Navigation : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Static, so the baking is done once for all tests in the process. It is const because
        // they share it.
        static const NavBake bake = BakeNavMesh(Garden());
        Assemble([&] {
            surface = NewObject("Garden");
            surface->Add<NavSurface>().bake = bake;
        });
    }

    static NavAgent& AgentAt(Vec3 place) {
        NavAgent& agent = NewObject("Agent", place).Add<NavAgent>();
        agent.speed = 4;
        return agent;
    }

    static NavLink& Link(Vec3 start, Vec3 end) {
        // Both ends and the area are filled in inside the builder, so the link that is returned
        // already has them.
        Object& door = Instantiate([&]() -> Object& {
            NavLink& link = NewObject("Door").Add<NavLink>();
            link.start = start;
            link.end = end;
            link.area = room;
            return link.object();
        });
        return *door.Get<NavLink>();
    }

    /// Whether the agent gets there, calling `watch` with each place on its way.
    bool Walk(NavAgent& agent, Vec3 goal, const std::function<void(Vec3)>& watch = [](Vec3) {}) {
        agent.SetDestination(goal);
        return RunUntil([&] {
            // Called before the distance check, so the place of arrival is watched as well.
            watch(agent.position());
            return Distance(agent.position(), goal) < 0.3f;
        });
    }

    Ref<Object> surface;
};

TEST_F(Navigation, MaskedAreasAndSolidsAreEdges) {
    const AreaMask dry = ~AreaBit(pond);
    EXPECT_EQ(NavMesh::AreaNamed("Pond"), AreaBit(pond));
    EXPECT_EQ(NavMesh::Sample({-35, 0, 0}, 1)->area, AreaBit(pond));
    // The nearest dry ground is 5 m away, outside the range of 4.
    EXPECT_FALSE(NavMesh::Sample({-35, 0, 0}, 4, dry));
    // The pond's corner at (-30, 10) is 3.5 m off in both x and z, inside a cube of 4, but about
    // 4.9 m away in a straight line.
    EXPECT_FALSE(NavMesh::Sample({-26.5f, 0, 13.5f}, 4, AreaBit(pond))) << "the range is round, not a cube";

    // A ray returns where it was stopped, or nothing if the way is clear. The pond stops it only
    // when the mask leaves the pond out.
    EXPECT_FALSE(NavMesh::Raycast({-20, 0, 0}, {-45, 0, 0}));
    EXPECT_TRUE(Near(NavMesh::Raycast({-20, 0, 0}, {-45, 0, 0}, dry).value(), {-30, 0, 0}, 0.6f));
    EXPECT_TRUE(Near(NavMesh::ClosestEdge({-27, 0, 2}, dry).value(), {-30, 0, 2}, 0.6f));
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -35}, {0, 0, -25})) << "a fence thinner than a cell";

    // This point lies right on the edge of the dry ground. A ray that starts or ends there must
    // not count the edge as a hit.
    const Vec3 shore = NavMesh::Sample({-32, 0, 0}, 4, dry)->position;
    EXPECT_FALSE(NavMesh::Raycast({-20, 0, 3}, shore, dry));
    EXPECT_FALSE(NavMesh::Raycast(shore, {-20, 0, 3}, dry));

    Destroy(*surface);
    RunFrames();
    EXPECT_FALSE(NavMesh::Sample({1, 0, 1}, 10));
    EXPECT_EQ(NavMesh::CalculatePath({1, 0, 1}, {5, 0, 5}).status, NavPath::Status::Invalid);
}

TEST_F(Navigation, PathsGoRoundWhatIsDearAndEndNearWhatIsShut) {
    const NavPath round = NavMesh::CalculatePath({-25, 1, 0}, {-45, 0, 0});
    EXPECT_EQ(round.status, NavPath::Status::Complete);
    EXPECT_TRUE(Near(round.corners.front(), {-25, 0, 0}, 0.2f));
    // Straight across costs 5 + 10 x 10 + 5 = 110. Round the pond's corners it is about 11.2 + 10
    // + 11.2 = 32.4 m at plain cost, so the longer way wins. The start, given 1 m up, is put down
    // on the ground.
    EXPECT_GT(round.Length(), 30);

    const NavPath shut = NavMesh::CalculatePath({25, 0, 0}, {25, 0, 23});
    EXPECT_EQ(shut.status, NavPath::Status::Partial);
    // The goal is 23 m from the start and behind a wall, so ending within 9 m shows that the
    // partial path leads towards it.
    EXPECT_LT(Distance(shut.corners.back(), {25, 0, 23}), 9);

    EXPECT_EQ(NavMesh::CalculatePath({22, 0, 22}, {22, 0, 28}).status, NavPath::Status::Complete) << "a 1.2 m gap";
    EXPECT_EQ(NavMesh::CalculatePath({1, 0, 1}, {-27, 3, 42}).status, NavPath::Status::Complete) << "up the ramp";
}

TEST_F(Navigation, AnAgentTakesOrdersAtOnceAndLeavesTheBodyToItsOwner) {
    NavAgent& agent = AgentAt({-25, 0, 0});
    agent.movesTransform = false;
    EXPECT_EQ(agent.RemainingDistance(), 0);
    ASSERT_TRUE(agent.SetDestination({-45, 0, 0}));
    // Known at once, with no frame run in between. It is the straight 20 m through the pond, not
    // the 32 m round it.
    EXPECT_NEAR(agent.RemainingDistance(), 20, 3);

    RunFor(1);
    EXPECT_EQ(agent.position(), (Vec3{-25, 0, 0}));
    // One second at 4 m/s would reach -29; the expected value leaves a little for gathering speed.
    // The agent's own position moves on while the object stays where it was.
    EXPECT_NEAR(agent.NextPosition().x, -28.6f, 0.5f);
    EXPECT_LT(Angle(agent.transform().Forward(), Vec3::left), 25);

    agent.SetStopped(true);
    const Vec3 stoppedAt = agent.NextPosition();
    RunFor(1);
    EXPECT_EQ(agent.NextPosition(), stoppedAt);

    agent.SetStopped(false);
    agent.movesTransform = true;
    agent.SetAreaCost(pond, 20);
    // Brings the agent's position, which has run ahead, back together with the object before the
    // agent moves it again.
    ASSERT_TRUE(agent.Warp({-25, 0, 0}));
    EXPECT_TRUE(
        Walk(agent, {-45, 0, 0}, [](Vec3 at) { EXPECT_FALSE(std::abs(at.x + 35) < 4.5f && std::abs(at.z) < 9.5f); }));
    RunFor(1);
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(Navigation, AnObstacleCarvesOnlyAtRestAndAWalkingAgentGoesRoundIt) {
    NavObstacle& lorry = NewObject("Lorry", {0, 1, 0}, Quat::Yaw(60)).Add<NavObstacle>();
    lorry.size = {2, 2, 16};
    lorry.carving = true;
    NavAgent& agent = AgentAt({0, 0, -12});
    // The obstacle has only just been made and has not carved yet, so the ray still passes.
    EXPECT_FALSE(NavMesh::Raycast({0, 0, -12}, {0, 0, 12}));

    EXPECT_TRUE(Walk(agent, {0, 0, 12}, [&](Vec3 at) {
        const Vec3 local = Abs(lorry.transform().PointToLocal(at));
        // In the lorry's own axes its half sizes are 1 and 8, so the agent may graze it by at most
        // 0.1 m.
        EXPECT_FALSE(local.x < 0.9f && local.z < 7.9f);
    }));
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -12}, {0, 0, 12}));

    // Even after this move the lorry lies across x = 0, at about z = -0.6. The ray gets through
    // because a moving obstacle gives up its hole, not because the lorry is out of the way.
    lorry.transform().Move({1, 0, 0});
    RunFor(0.2f);
    EXPECT_FALSE(NavMesh::Raycast({0, 0, -12}, {0, 0, 12}));
}

TEST_F(Navigation, AgentsThatMeetStepAside) {
    NavAgent& east = AgentAt({-8, 0, 5});
    NavAgent& west = AgentAt({8, 0, 5});
    west.SetDestination({-8, 0, 5});
    // Both walk the same line head-on, so without avoidance they would meet in the middle. The gap
    // is checked at each step of the eastbound walk.
    EXPECT_TRUE(Walk(east, {8, 0, 5}, [&](Vec3 at) { EXPECT_GT(Distance(at, west.position()), 0.5f); }));
}

TEST_F(Navigation, LinksAreCrossedEitherWayWhileTheyAreOn) {
    // Leads from outside the room, through the wall at z = 20, to the inside. The walk goes on
    // through the gap into the closet, so the agent starts the later trip from there.
    NavLink& door = Link({25, 0, 19}, {25, 0, 21.2f});
    NavAgent& agent = AgentAt({25, 0, 10});
    EXPECT_TRUE(Walk(agent, {22, 0, 28}));

    door.SetEnabled(false);
    EXPECT_EQ(NavMesh::CalculatePath({25, 0, 23}, {25, 0, 10}).status, NavPath::Status::Partial);
    door.SetEnabled(true);

    // The hatch's ends are in different tiles and storeys.
    NavLink& hatch = Link({8, 0, 5}, {20, -19, -10});
    // From now on the agent stops at a link until CompleteCrossing is called. The two seconds of
    // waiting below show that it does not go over by itself.
    agent.crossesLinksItself = false;
    agent.SetDestination({25, -19, -15});
    for (const NavLink* link : {&door, &hatch}) {
        ASSERT_TRUE(RunUntil([&] { return agent.CurrentCrossing().has_value(); }));
        RunFor(2);
        const LinkCrossing crossing = agent.CurrentCrossing().value();
        EXPECT_EQ(crossing.owner, &link->object());
        EXPECT_TRUE(Near(agent.position(), crossing.start, 0.6f));
        agent.CompleteCrossing();
        // The route out uses the door backwards, from end to start, and then the hatch forwards,
        // so the far side is door.start in one case and hatch.end in the other.
        EXPECT_TRUE(Near(agent.NextPosition(), link == &door ? door.start : hatch.end, 0.4f));
    }
    EXPECT_TRUE(Walk(agent, {25, -19, -15}));
    agent.crossesLinksItself = true;
    // Back up through the hatch from end to start, this time without help from the test.
    EXPECT_TRUE(Walk(agent, {0, 0, 5}));
}

}  // namespace
}  // namespace corvadine
