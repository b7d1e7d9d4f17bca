/*
 * Pins down the conventions of the maths library: handedness and order of rotations, behaviour on
 * degenerate input, curves and seeded random streams. The tests need no engine. Those on named
 * streams share one global seed, so each sets it with SeedRandom before drawing, and the order of
 * draws after that is part of what is checked.
 */
#include "platform/math/bounds.h"
#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

TEST(Rotations, TheWorldIsLeftHanded) {
    EXPECT_TRUE(Near(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right)) << "yaw turns clockwise";
    EXPECT_TRUE(Near(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down)) << "pitch looks down";
    // Traced: z by 90 takes right to up, x by 90 takes up to forward, and y by 90 takes forward to
    // right. Another order would end elsewhere.
    EXPECT_TRUE(Near(Quat::Euler(90, 90, 90) * Vec3::right, Vec3::right)) << "z, then x, then y";
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90);
}

TEST(Rotations, EulerAnglesReadBackInAFullCircle) {
    // Angles come back within 0 to 360, with pitch never more than 90 degrees from level. A pitch
    // of 120 therefore reads as 60 with yaw and roll turned by 180, and at a pitch of -90, where
    // yaw and roll share an axis, the whole turn is read as yaw.
    const struct {
        Vec3 given, read;
    } cases[] = {
        {{0, 180, 0}, {0, 180, 0}}, {{0, -100, 0}, {0, 260, 0}},  {{-30, 200, 10}, {330, 200, 10}},
        {{0, 360, 0}, {0, 0, 0}},   {{-90, 0, 50}, {270, 50, 0}}, {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& [given, read] : cases) EXPECT_TRUE(Near(Quat::Euler(given).EulerAngles(), read, 0.05f));
}

TEST(Rotations, LookingAndTurningReachTheirDirection) {
    RandomSource random(7);
    // Up and down are parallel to the usual up direction, and back is opposite to forward, where
    // no single turning axis is given; a plain cross product would be zero in these cases.
    for (const Vec3 to : {random.OnUnitSphere(), random.OnUnitSphere(), Vec3::up, Vec3::down, Vec3::back}) {
        EXPECT_TRUE(Near(Quat::LookRotation(to) * Vec3::forward, to));
        EXPECT_TRUE(Near(Quat::FromTo(Vec3::forward, to) * Vec3::forward, to));
    }
    // The short way from 350 to 40 is 50 degrees through zero, so a step of 20 ends at 10.
    EXPECT_NEAR(Angle(RotateTowards(Quat::Yaw(350), Quat::Yaw(40), 20), Quat::Yaw(10)), 0, 1e-3f);
}

TEST(Maths, DegenerateInputNeverGivesNaN) {
    EXPECT_EQ(Normalized(Vec3::zero), Vec3::zero);
    EXPECT_EQ(Angle(Vec3::zero, Vec3::up), 0);
    EXPECT_EQ(Normalized(Quat{0, 0, 0, 0}), Quat::identity);
    EXPECT_EQ(Quat::LookRotation(Vec3::zero), Quat::identity);
    EXPECT_EQ(Quat::FromTo(Vec3::zero, Vec3::up), Quat::identity);
    // Adding 360 to so small a negative number rounds to 360 itself in a float, which lies outside
    // the half-open range and must become 0.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
}

TEST(Maths, ACurveHoldsStillBeyondItsKeys) {
    const Curve<> curve{{1, 10}, {2, 20}, {4, 0}};
    // Between keys the value is linear: at 1.5 it is halfway from 10 to 20, at 3 halfway from 20
    // to 0. Outside them the first or last value holds.
    const float cases[][2] = {{0, 10}, {1.5f, 15}, {3, 10}, {9, 0}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
}

TEST(Random, IntegersCoverTheirRangeButNotItsEnd) {
    RandomSource random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    // An empty range gives back its start.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, EachSystemDrawsFromItsOwnStream) {
    const auto firstDraws = [](std::string_view system) {
        std::vector<int> draws;
        // Random returns the named stream itself, so each draw moves it on. Repeating a series
        // takes a new SeedRandom.
        for (int i = 0; i < 8; ++i) draws.push_back(Random(system).Range(0, 1000));
        return draws;
    };
    SeedRandom(3);
    const std::vector<int> traffic = firstDraws("traffic");
    SeedRandom(3);
    for (int i = 0; i < 50; ++i) Random("parked cars").Value();
    EXPECT_EQ(firstDraws("traffic"), traffic) << "another system's draws leave it alone";
    EXPECT_NE(firstDraws("pedestrians"), traffic);
    SeedRandom(4);
    EXPECT_NE(firstDraws("traffic"), traffic) << "and it follows the seed";
}

TEST(Random, MembersPutAtTheSamePlaceDrawAlikeOnlyAfterTheSameSeed) {
    const Vec3 kerb{12.5f, 3.1f, -40};
    SeedRandom(3);
    RandomSource first = RandomStreamAt("car", kerb);
    // Same name and place as the first, yet a different stream: how many were asked for there
    // since the seed was set also counts. That is why the request for the car at the kerb must
    // again be the first after reseeding below.
    RandomSource second = RandomStreamAt("car", kerb);
    RandomSource elsewhere = RandomStreamAt("car", kerb + Vec3{1, 0, 0});
    const float drawn = first.Value();
    EXPECT_NE(second.Value(), drawn) << "the second one there has a stream of its own";
    EXPECT_NE(elsewhere.Value(), drawn);

    SeedRandom(3);
    RandomStreamAt("car", kerb + Vec3{0, 0, 7});
    RandomStreamAt("person", kerb);
    EXPECT_EQ(RandomStreamAt("car", kerb).Value(), drawn) << "what arrives elsewhere changes nothing here";
    EXPECT_EQ(RandomStream(3, "monkey").Value(), RandomStream(3, "monkey").Value());
    // Without a seed argument the current global seed is used, which is still 3 from the
    // SeedRandom above.
    EXPECT_EQ(RandomStream("slot", 2).Value(), RandomStream(3, "slot", 2).Value());
}

}  // namespace
}  // namespace corvadine
