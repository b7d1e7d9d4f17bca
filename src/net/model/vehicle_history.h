#pragma once

#include "net/model/position_history.h"
#include "net/model/records.h"

namespace corvadine {

/// Replays a remote vehicle's records, pacing each segment by its time stamps and the velocity that came with it.
class VehicleHistory : public PositionHistory<VehiclePositionInfo> {
public:
    /// `topSpeed`, in metres per second, caps the received velocity where it sets the pace.
    explicit VehicleHistory(float topSpeed) : topSpeed(topSpeed) {}

    /// Takes a record that arrived at engine time `now`, unless it is late.
    bool AddPosition(VehiclePositionInfo record, float now);
    /// Advances the cursor by `speed`, a share of one upload interval, and returns the progress along the segment.
    /// With `fromPrevious`, `speed` is progress left over from the segment before.
    float MovePosition(float speed, bool fromPrevious);
    /// Unless `cheap`, this also clears the newest record's actions.
    void TeleportPosition(bool cheap);

    /// The replay has started again, and should be lined up with where the vehicle really is.
    bool matchCurrentPosition = false;
    /// Progress in one physics step: the streamer chooses it, and `MovePosition` adjusts it once to the segment.
    float currentPosSpeed = 0;
    bool currentPosSpeedAdjusted = false;
    /// The previous segment's corrections for its duration and its velocity.
    float lastPosTimeError = 0;
    float lastPosVelocityError = 0;

private:
    void MeasurePace();
    /// The record's received speed, measured once.
    float Speed(VehiclePositionInfo& record) const;

    float topSpeed;
    /// The upload interval over the segment's duration.
    float posTimeError = 0;
    /// The received speed over the speed that the segment implies; exactly 1 when it is not used.
    float posVelocityError = 0;
};

}  // namespace corvadine
