#pragma once

#include <algorithm>
#include <array>

namespace corvadine {

/// The last records received for a player or a vehicle, newest first, with a cursor that replays them segment by
/// segment towards the newest.
template <typename Record>
class PositionHistory {
public:
    static constexpr int historyLength = 20;

    /// The start of the segment being replayed.
    Record& CurrentPosition() { return positions[currentPosIndex]; }
    const Record& CurrentPosition() const { return positions[currentPosIndex]; }
    /// The end of that segment.
    Record& NextPosition() { return positions[std::max(currentPosIndex - 1, 0)]; }
    const Record& NextPosition() const { return positions[std::max(currentPosIndex - 1, 0)]; }
    Record& NewestPosition() { return positions[0]; }
    const Record& NewestPosition() const { return positions[0]; }
    const Record& SecondNewestPosition() const { return positions[1]; }

    std::array<Record, historyLength> positions{};
    int currentPosIndex = 0;
    /// Progress along the segment: 0 to 1, and above 1 while running on past the newest record.
    float currentPosTime = 0;
    /// Metres of this segment, once it is set up, and of the one before.
    float currentPosDistance = 0;
    float lastPosDistance = 0;
    /// Progress already run past the newest record.
    float positionExtrapolated = 0;
    /// Nothing is left to replay.
    bool positionReached = true;
    /// The replay runs slower for now, so that records build up again.
    bool collectPositions = false;

protected:
    /// Whether a later record has already arrived. A stamp below `wrapShare` of the newest means that the sender's
    /// clock has started again.
    bool IsOvertaken(const Record& record, float wrapShare, float now) const {
        constexpr float trustSeconds = 5;
        const Record& newest = NewestPosition();
        return newest.timestamp >= record.timestamp && record.timestamp > wrapShare * newest.timestamp &&
               now - newest.lastUpdate < trustSeconds;
    }

    /// Makes `record` the newest. The cursor stays on its record, so a full history overwrites the newest instead.
    void Push(const Record& record, float now) {
        if (currentPosIndex < historyLength - 1) {
            std::shift_right(positions.begin(), positions.end(), 1);
            ++currentPosIndex;
        }
        positions[0] = record;
        positions[0].lastUpdate = now;
        if (positionReached) collectPositions = true;
        positionReached = false;
    }

    /// Steps onto the next segment after a progress of `reached`. The caller carries on with what the result has
    /// above 1.
    float Advance(float reached) {
        positionExtrapolated = 0;
        currentPosTime = 0;
        if (--currentPosIndex >= 1) return reached == 1 ? 0 : reached;
        currentPosIndex = 0;
        positionReached = true;
        return 1;
    }

    /// Puts the cursor at rest on the newest record. Unless `cheap`, the older records become copies of it.
    void RestOnNewest(bool cheap) {
        positionReached = true;
        currentPosIndex = 0;
        currentPosTime = currentPosDistance = positionExtrapolated = 0;
        if (!cheap) std::fill(positions.begin() + 1, positions.end(), positions[0]);
    }
};

}  // namespace corvadine
