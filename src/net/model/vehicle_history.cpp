/*
 * Replays a vehicle's records at the pace that their time stamps and velocities imply.
 * `AddPosition` queues a record as unmeasured; `MovePosition` measures each segment as it begins,
 * scales the step by the two factors from `MeasurePace`, and may run on past the newest record.
 */
#include "net/model/vehicle_history.h"

namespace corvadine {
namespace {

constexpr float clockWrapShare = 0.9f;
constexpr float longestReplayedMetres = 10;
constexpr float longestSegmentSeconds = 1;
/// In segments.
constexpr float furthestExtrapolation = 5;
/// Below this share of its earlier speed a vehicle is braking hard, and its velocity no longer describes the segment.
constexpr float steadyShare = 0.9f;
/// The `velMagnitude` of a record that the history has taken but not yet measured.
constexpr float unmeasured = -1;

}  // namespace

bool VehicleHistory::AddPosition(VehiclePositionInfo record, float now) {
    if (IsOvertaken(record, clockWrapShare, now)) return false;
    // Read before `Push`, which clears `positionReached`.
    if (positionReached) matchCurrentPosition = true;
    record.velMagnitude = unmeasured;
    Push(record, now);
    return true;
}

float VehicleHistory::MovePosition(float speed, bool fromPrevious) {
    if (positionReached) return 1;

    if (currentPosDistance == 0 && currentPosIndex > 0) {
        currentPosDistance = Distance(CurrentPosition().position, NextPosition().position);
        if (currentPosDistance > longestReplayedMetres) {
            TeleportPosition(false);
            return 1;
        }
        MeasurePace();
        // After a teleport there is no earlier pace to convert from.
        const float lastPace = lastPosTimeError * lastPosVelocityError;
        // Dividing by the old pace and multiplying by the new one keeps the time the same: 0.2
        // left over at pace 1 becomes 0.1 at pace 0.5.
        if (fromPrevious && lastPace > 0) speed *= posTimeError * posVelocityError / lastPace;
        lastPosDistance = currentPosDistance;
        lastPosTimeError = posTimeError;
        lastPosVelocityError = posVelocityError;
    }
    if (!fromPrevious && !currentPosSpeedAdjusted) {
        currentPosSpeedAdjusted = true;
        currentPosSpeed = speed *= posTimeError * posVelocityError;
    }

    currentPosTime += speed;
    if (currentPosTime < 1 && currentPosIndex > 0) return currentPosTime;
    // `MeasurePace` leaves the velocity factor at 1 for a vehicle that brakes hard, so such a
    // vehicle does not run on past its last record.
    const bool isUnderWay = currentPosDistance > 0 && posVelocityError != 1 && speed > 0;
    if (currentPosIndex == 1 && isUnderWay && positionExtrapolated < furthestExtrapolation) {
        positionExtrapolated += speed;
        return currentPosTime;
    }
    // A length of 0 makes the next call set up the new segment.
    currentPosDistance = currentPosSpeed = 0;
    return Advance(currentPosTime);
}

void VehicleHistory::TeleportPosition(bool cheap) {
    currentPosSpeed = posTimeError = posVelocityError = lastPosTimeError = lastPosVelocityError = 0;
    // Done before `RestOnNewest` so that the copies carry no actions either.
    if (!cheap) NewestPosition().actions = 0;
    RestOnNewest(cheap);
}

void VehicleHistory::MeasurePace() {
    posTimeError = posVelocityError = 1;
    if (currentPosDistance == 0) return;

    float seconds = NextPosition().timestamp - CurrentPosition().timestamp;
    // From 654.98 to 0.04 is -654.94, which becomes 0.06 s.
    if (seconds < 0) seconds += maxLocalTime;
    // A gap above one second counts as one ordinary interval, and the lower bound keeps the time
    // factor at 2 or less.
    seconds = seconds > longestSegmentSeconds ? positionsUpdateRate : std::max(seconds, positionsUpdateRate / 2);
    posTimeError = positionsUpdateRate / seconds;

    const float speedBefore = Speed(CurrentPosition());
    const float speedAfter = Speed(NextPosition());
    // At 20 m/s, a segment of 2 m in 0.12 s was covered at 16.7 m/s, so the factor is 1.2.
    if (speedAfter > steadyShare * speedBefore) posVelocityError = speedAfter / (currentPosDistance / seconds);
}

float VehicleHistory::Speed(VehiclePositionInfo& record) const {
    // The result is stored in the record, which serves as the end of one segment and then as the
    // start of the next.
    if (record.velMagnitude == unmeasured) record.velMagnitude = std::min(Length(record.velocity), topSpeed);
    return record.velMagnitude;
}

}  // namespace corvadine
