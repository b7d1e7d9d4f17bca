/*
 * Feeds hand-made records to the histories that replay the movement of players and vehicles, and
 * checks which records are taken and how fast they are played. AddPosition gets a record and its
 * time of arrival, and MovePosition then moves the replay on by one step and returns the progress
 * along the current segment, where 1 is its end.
 */
#include <gtest/gtest.h>

#include "net/model/player_history.h"
#include "net/model/vehicle_history.h"

namespace corvadine {
namespace {

constexpr float step = 0.02f;
// One step as a share of the usual interval between records, the unit in which MovePosition is
// told how far to go.
constexpr float stepShare = step / positionsUpdateRate;

PlayerPositionInfo At(float z, float stamp, std::uint8_t flags = PlayerPositionInfo::Jogging) {
    return {.position = {0, 0, z}, .movementType = flags, .timestamp = stamp};
}

VehiclePositionInfo Driving(float z, float stamp, float speed) {
    return {.position = {0, 0, z}, .velocity = {0, 0, speed}, .timestamp = stamp};
}

TEST(PlayerHistory, DropsALateRecordUnlessTheClockHasWrappedOrItHasBeenQuiet) {
    // The first record has stamp 100 and arrives at 10. Stamps 100 and 96 are late, but 94 is so
    // far back that the clock must have wrapped, and 100 is taken again after 5.1 s of quiet.
    const struct {
        float stamp, arrival;
        bool taken;
    } cases[] = {
        {100.06f, 10.1f, true}, {100, 10.1f, false}, {96, 10.1f, false}, {94, 10.1f, true}, {100, 15.1f, true}};
    for (auto [stamp, arrival, taken] : cases) {
        PlayerHistory history;
        history.AddPosition(At(1, 100), 10);
        EXPECT_EQ(history.AddPosition(At(2, stamp), arrival), taken) << stamp << " at " << arrival;
    }
}

TEST(PlayerHistory, TakesEachTeleportOnceWithoutDisturbingTheStamps) {
    PlayerHistory history;
    history.AddPosition(At(1, 100), 10);
    // A teleport's stamp is a counter over 100, here 3, and not a time. The same counter is
    // refused even with other flags, and later stamps are still measured against the 100 from
    // before.
    EXPECT_TRUE(history.AddPosition(At(500, 0.03f, PlayerPositionInfo::Teleport), 10));
    EXPECT_FALSE(history.AddPosition(At(500, 0.03f, PlayerPositionInfo::Teleport | 1), 10));
    EXPECT_FALSE(history.AddPosition(At(1, 99.9f), 10)) << "a straggler from before the teleport";
    EXPECT_TRUE(history.AddPosition(At(9, 0.04f, PlayerPositionInfo::Teleport), 10));
}

TEST(PlayerHistory, RunsOnForOneSegmentWhenRecordsStopAndJumpsOverALongOne) {
    PlayerHistory history;
    history.AddPosition(At(2, 1), 1);
    float progress = 0;
    // These 200 steps are 4 s without a new record. Progress stops near 2, one segment past the
    // record.
    for (int i = 0; i < 200; ++i) progress = history.MovePosition(stepShare, false, step);
    EXPECT_EQ(history.currentPosIndex, 1);
    EXPECT_NEAR(progress, 2, 0.1f);

    history = {};
    // A distance of 5.1 from the start at zero is jumped in a single step, while the 2 above was
    // covered gradually.
    history.AddPosition(At(5.1f, 1), 1);
    history.MovePosition(stepShare, false, step);
    EXPECT_TRUE(history.positionReached);
    EXPECT_EQ(history.CurrentPosition().position.z, 5.1f);
}

TEST(PlayerHistory, AFullHistoryOverwritesItsNewestRecord) {
    PlayerHistory history;
    // Index 0 holds the starting record, so 1 to 19 fill the rest and 20 to 25 each replace the
    // one at index 19. The one before it stays 18.
    for (float z = 1; z <= 25; ++z) history.AddPosition(At(z, z), z);
    EXPECT_EQ(history.currentPosIndex, 19);
    EXPECT_EQ(history.NewestPosition().position.z, 25);
    EXPECT_EQ(history.SecondNewestPosition().position.z, 18);
}

TEST(VehicleHistory, ASegmentTakesAsLongAsItsStampsSay) {
    // The car is braking hard, so its velocity does not set the pace.
    const struct {
        // A gap of 0.12 s is played as it is, 0.02 s is stretched to 0.03 s, 654.95 to 0.05 is 0.1
        // s across the wrap at 655, and 2 s gives way to the usual interval.
        float from, to, seconds;
    } cases[] = {{10, 10.12f, 0.12f}, {10, 10.02f, 0.03f}, {654.95f, 0.05f, 0.1f}, {10, 12, positionsUpdateRate}};
    for (auto [from, to, seconds] : cases) {
        VehicleHistory history(40);
        history.AddPosition(Driving(0, from, 20), 1);
        history.TeleportPosition(false);
        history.AddPosition(Driving(1, to, 5), 1);
        EXPECT_NEAR(history.MovePosition(stepShare, false), step / seconds, 0.005f) << from << " to " << to;
    }
}

TEST(VehicleHistory, AfterItsOwnDriverTheFirstReceivedSpeedSetsThePace) {
    // The upload writes the driver's records straight into the history, so the replay never measures them.
    VehicleHistory history(40);
    history.NewestPosition() = Driving(0, 10, 20);
    history.AddPosition(Driving(0.6f, 10.06f, 5), 1);
    // 5 m/s on a segment that implies 10 m/s.
    EXPECT_NEAR(history.MovePosition(stepShare, false), stepShare / 2, 0.001f);
}

TEST(VehicleHistory, OnlyAVehicleUnderWayRunsOnPastItsLastRecord) {
    for (const float speed : {0.0f, 10.0f}) {
        VehicleHistory history(40);
        history.AddPosition(Driving(0, 10, speed), 1);
        history.TeleportPosition(false);
        history.AddPosition(Driving(0.6f, 10.06f, speed), 1);
        float furthest = 0;
        // The largest progress in 2 s is kept, so an overrun shows even if a later step returns
        // less. The standing car ends at 1, the moving one about five segments further.
        for (int i = 0; i < 100; ++i) furthest = std::max(furthest, history.MovePosition(stepShare, false));
        EXPECT_NEAR(furthest, speed > 0 ? 6 : 1, 0.4f);
        EXPECT_TRUE(history.positionReached);
    }
}

}  // namespace
}  // namespace corvadine
