#pragma once

#include <algorithm>

namespace corvadine::server {

/// Comes round at a steady rate, however long the server's ticks are.
class Interval {
public:
    explicit constexpr Interval(float seconds) : seconds(seconds), left(seconds) {}

    /// True when its time has come. After a stall it comes once, and does not catch up.
    bool Passed(float elapsedSeconds) {
        left -= elapsedSeconds;
        if (left > 0) return false;
        left = std::max(left + seconds, 0.0f);
        return true;
    }

    float Seconds() const { return seconds; }

private:
    float seconds;
    float left;
};

/// Runs a timer down, and says whether that was the end of it. One at 0 is not running.
inline bool RunsOut(float& secondsLeft, float elapsedSeconds) {
    if (secondsLeft <= 0) return false;
    secondsLeft = std::max(secondsLeft - elapsedSeconds, 0.0f);
    return secondsLeft == 0;
}

}  // namespace corvadine::server
