#pragma once

#include "net/model/position_history.h"
#include "net/model/records.h"

namespace corvadine {

/// Replays a remote player's records at the speed of his gait, a little faster or slower as they pile up or run out.
class PlayerHistory : public PositionHistory<PlayerPositionInfo> {
public:
    /// Takes a record that arrived at engine time `now`, unless it is late or repeats a teleport.
    bool AddPosition(PlayerPositionInfo record, float now);
    /// Advances the cursor by `speed`, a share of one upload interval, and returns the progress along the segment.
    /// With `fromPrevious`, `speed` is progress left over from the segment before.
    float MovePosition(float speed, bool fromPrevious, float stepSeconds);
    void TeleportPosition(bool cheap);

    /// Metres for which the avatar still follows more tightly, after a jump or a fall.
    float lerpBoost = 0;

private:
    bool SkipEmptySegments();
    float SegmentSpeed();
    float BufferFactor();

    /// Metres per second at which the segment is replayed.
    float moveMaxSpeed = 0;
    /// Eases the movement in after a stop, from 0 to 1.
    float moveMaxSpeedMax = 0;
    /// Turns the nominal share of a step into the one that gives `moveMaxSpeed`.
    float moveSpeedError = 0;
    bool isFalling = false;
    int lastTeleportIndex = 0;
};

}  // namespace corvadine
