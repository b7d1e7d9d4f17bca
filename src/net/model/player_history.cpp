/*
 * Turns a remote player's records into steady movement. `AddPosition` queues a record, and
 * `MovePosition` moves the cursor towards the newest. At the start of a segment it picks a speed
 * from the gait, corrects it for the backlog and converts it into a share of the segment per step.
 * Speed, boost and length carry over from one segment to the next, so the order of the steps in
 * the setup matters.
 */
#include "net/model/player_history.h"

namespace corvadine {
namespace {

constexpr float clockWrapShare = 0.95f;

// Segment lengths, in metres.
constexpr float emptySegment = 0.01f;
constexpr float shortestExtrapolated = 0.1f;
constexpr float longestReplayed = 5;

// Metres per second.
constexpr float fastestWalk = 2;
constexpr float jogSpeed = 3.6f;
constexpr float runSpeed = 7;
constexpr float airSpeed = 8;
constexpr float fallSpeedGain = 10;
constexpr float fastestFall = 80;

bool IsFall(const PlayerPositionInfo& from, const PlayerPositionInfo& to) {
    constexpr float shortestFall = 0.5f;
    constexpr float leastDrop = 0.1f;
    constexpr float widestDriftSquared = 5;
    const Vec3 move = to.position - from.position;
    return to.Has(PlayerPositionInfo::InTheAir) && Length(move) > shortestFall && move.y < -leastDrop &&
           move.x * move.x + move.z * move.z <= widestDriftSquared;
}

}  // namespace

bool PlayerHistory::AddPosition(PlayerPositionInfo record, float now) {
    if (record.Has(PlayerPositionInfo::Teleport)) {
        // A stamp of 0.07 is counter 7. The record then borrows the newest record's stamp, so that
        // the ordinary records after it are compared with a time and not with a counter.
        const int counter = RoundToInt(record.timestamp * 100);
        if (counter == lastTeleportIndex) return false;
        lastTeleportIndex = counter;
        record.timestamp = NewestPosition().timestamp;
    } else if (IsOvertaken(record, clockWrapShare, now)) {
        return false;
    }
    Push(record, now);
    return true;
}

float PlayerHistory::MovePosition(float speed, bool fromPrevious, float stepSeconds) {
    // Moving starts at half speed at once and reaches full speed after half a second; a stop from
    // full speed takes as long to wear off. This runs before the early return so that it also
    // wears off at rest.
    moveMaxSpeedMax = currentPosDistance == 0 ? std::max(moveMaxSpeedMax - 2 * stepSeconds, 0.0f)
                                              : std::clamp(moveMaxSpeedMax + stepSeconds, 0.5f, 1.0f);
    if (positionReached) return 1;

    // A progress of 0 marks a segment that is not set up yet, since `Advance` leaves it so.
    if (currentPosTime == 0 && currentPosIndex > 0) {
        if (!SkipEmptySegments()) return 1;
        if (currentPosDistance > longestReplayed) {
            TeleportPosition(false);
            return 1;
        }
        // Must precede the assignment to `moveMaxSpeed`, because a fall builds on the speed of the
        // segment before.
        const float segmentSpeed = SegmentSpeed();
        moveMaxSpeed = segmentSpeed / BufferFactor();
        // Running with a factor of 1.05 gives 6.67 m/s. A segment of 0.2 m covered in one interval
        // means 3.33 m/s, so each step counts double.
        moveSpeedError = moveMaxSpeed / (currentPosDistance / positionsUpdateRate);
        // Keeps the metres the same: 0.1 of a 0.4 m segment is 0.2 of a 0.2 m one. After a
        // teleport the last length is 0, which drops the remainder.
        if (fromPrevious) speed *= lastPosDistance / currentPosDistance;
        lastPosDistance = currentPosDistance;
    }
    if (!fromPrevious) {
        speed *= moveSpeedError;
        if (currentPosDistance > 0 && moveMaxSpeedMax > 0) speed *= moveMaxSpeedMax;
    }

    currentPosTime += speed;
    if (currentPosTime < 1) return currentPosTime;
    if (currentPosIndex == 1) {
        // Out of records: run on for about one segment, then hold until the next one arrives.
        if (positionExtrapolated >= 1) return currentPosTime -= speed;
        if (!fromPrevious && currentPosDistance > shortestExtrapolated && !isFalling) {
            positionExtrapolated += speed;
            return currentPosTime;
        }
    }
    return Advance(currentPosTime);
}

void PlayerHistory::TeleportPosition(bool cheap) {
    // Cleared before `RestOnNewest`, which may copy this record over the older ones.
    NewestPosition().movementType &= ~PlayerPositionInfo::Teleport;
    lastPosDistance = moveMaxSpeedMax = 0;
    moveSpeedError = 1;
    RestOnNewest(cheap);
}

/// Measures the segment at the cursor, passing over those in which he stood still. False when none is left.
bool PlayerHistory::SkipEmptySegments() {
    for (; currentPosIndex > 0; --currentPosIndex) {
        currentPosDistance = Distance(CurrentPosition().position, NextPosition().position);
        if (currentPosDistance >= emptySegment) return true;
    }
    positionReached = true;
    return false;
}

float PlayerHistory::SegmentSpeed() {
    const PlayerPositionInfo& next = NextPosition();
    isFalling = IsFall(CurrentPosition(), next);
    if (isFalling) {
        lerpBoost = 2;
        return moveMaxSpeed < fallSpeedGain ? airSpeed : std::min(moveMaxSpeed + fallSpeedGain, fastestFall);
    }
    if (next.Has(PlayerPositionInfo::Jump)) {
        lerpBoost = 1;
        return airSpeed;
    }
    if (lerpBoost > 0) {
        // The boost is spent in metres, so the air speed lasts for a short way after landing.
        lerpBoost -= currentPosDistance;
        return airSpeed;
    }
    if (next.Has(PlayerPositionInfo::Jogging)) return jogSpeed;
    if (next.Has(PlayerPositionInfo::Walking)) return std::min(currentPosDistance / positionsUpdateRate, fastestWalk);
    return runSpeed;
}

/// Above 1 slows the replay to let records gather; below 1 hurries it, the more the more records wait.
float PlayerHistory::BufferFactor() {
    constexpr int comfortableBacklog = 4;
    if (collectPositions) {
        collectPositions = currentPosIndex < comfortableBacklog;
        return collectPositions ? 1.1f : 1.05f;
    }
    // With 6 segments waiting the factor is 0.8, a quarter faster. The cursor stops at 19, so the
    // factor stays above 0.
    if (currentPosIndex >= 2) return 1 - static_cast<float>(currentPosIndex) / 30;
    collectPositions = true;
    return 1.05f;
}

}  // namespace corvadine
