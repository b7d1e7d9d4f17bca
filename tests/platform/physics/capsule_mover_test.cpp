/*
 * Walks a capsule over kerbs, stairs, slopes and walls and checks where its feet stop and what it
 * reports having touched. Walk calls Move directly, without physics steps in between, and leaves
 * the outcome of its final move in last; only the trigger test needs RunFor, to have its events
 * raised.
 */
#include "platform/physics/capsule_mover.h"

#include "physics_test.h"

namespace corvadine {
namespace {

class Walker : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Ground();
        // The centre at half the height puts the feet at the object's own position.
        mover = NewObject("Walker").Add<CapsuleMover>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
    }

    /// At 3 m/s, pressed to the ground. Returns where the feet end.
    Vec3 Walk(Vec3 from, Vec3 direction, float metres) {
        mover->transform().SetPosition(from);
        // Six metres make 100 moves. Rounding matters because the float quotient may fall just
        // short of a whole number.
        for (int i = 0; i < RoundToInt(metres / 0.06f); ++i) last = mover->Move(direction * 0.06f + Vec3::down * 0.1f);
        return mover->position();
    }

    Ref<CapsuleMover> mover;
    CapsuleMover::Outcome last;
};

TEST_F(Walker, ClimbsAKerbStairsAndARampButNoLedgeOrSteepSlope) {
    Block("Kerb", {0, 0, 7}, {4, 0.3f, 10});
    // Each stair tops out 0.18 m above and starts 0.28 m beyond the one before, so the eighth has
    // its top at 1.44 and its front at 3.96, within the 6 m walk.
    for (float i = 0; i < 8; ++i) Block("Stair", {10, 0.18f * i, 7 + 0.28f * i}, {4, 0.36f, 10});
    Block("Ledge", {20, 0, 7}, {4, 1.2f, 10});
    Block("Ramp", {30, 0, 2}, {4, 0.01f, 20}, Quat::Euler(-30, 0, 0));
    Block("Cliff", {40, 0, 2}, {4, 0.01f, 20}, Quat::Euler(-60, 0, 0));

    EXPECT_TRUE(Near(Walk({0, 0, 0}, Vec3::forward, 6), {0, 0.17f, 6}, 0.1f));
    EXPECT_TRUE(last.below);
    EXPECT_TRUE(Near(Walk({10, 0, 0}, Vec3::forward, 6), {10, 1.46f, 6}, 0.3f));
    // The ledge starts at z = 2, and the capsule halts its radius of 0.4 and a gap of 0.02 short
    // of it.
    EXPECT_TRUE(Near(Walk({20, 0, 0}, Vec3::forward, 6), {20, 0, 1.58f}, 0.1f));
    EXPECT_TRUE(last.sides);
    EXPECT_GT(Walk({30, 0, 0}, Vec3::forward, 6).y, 2);
    EXPECT_LT(Walk({40, 0, 0}, Vec3::forward, 6).y, 0.4f);
}

TEST_F(Walker, SlidesAlongAWallStopsUnderACeilingAndFitsBelowItWhenShortened) {
    Block("Wall", {2, 2, 0}, {1, 4, 40});
    EXPECT_TRUE(Near(Walk({}, Normalized(Vec3{1, 0, 1}), 6), {1.08f, 0, 4.24f}, 0.1f));
    EXPECT_EQ(last.contacts.front().object().Name(), "Wall");
    EXPECT_EQ(last.contacts.back().object().Name(), "Ground");

    Block("Beam", {-10, 1.8f, 3}, {4, 1, 1});
    EXPECT_LT(Walk({-10, 0, 0}, Vec3::forward, 3).z, 2.2f);
    mover->SetHeight(1.1f);
    // Without this the shortened capsule would span 0.35 to 1.45 and still strike the beam, whose
    // underside is at 1.3. With it, 0.2 m of headroom is left for the jump.
    mover->SetCenter({0, 0.55f, 0});
    EXPECT_NEAR(Walk({-10, 0, 0}, Vec3::forward, 3).z, 3, 0.05f);
    const auto jump = mover->Move(Vec3::up);
    EXPECT_TRUE(jump.above && !jump.below);
    EXPECT_LT(mover->position().y, 0.21f);
}

TEST_F(Walker, RaisesTriggersIsHitByCastsAndIsShovedOutOfWhatRunsIntoIt) {
    Witness& zone = Block("Zone", {0, 1, 3}).SetTrigger(true).object().Add<Witness>();
    Walk({}, Vec3::forward, 3);
    RunFor(0.1f);
    EXPECT_THAT(zone.Take(), ::testing::ElementsAre("enter Walker"));
    // The ray passes above the zone, which ends at 1.5 and would otherwise be hit first.
    EXPECT_EQ(CastRay({5, 1.6f, 3}, Vec3::left)->collider, mover.get());

    Block("Bumper", {-1, 1, 3}, {2, 2, 2});
    mover->Move({});
    EXPECT_NEAR(mover->position().x, 0.42f, 0.03f);
}

}  // namespace
}  // namespace corvadine
