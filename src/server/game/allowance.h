#pragma once

#include <algorithm>

namespace corvadine::server {

/// So many at once, and then so many a second: what a player may send, or be sent, of a kind that comes in floods.
class Allowance {
public:
    constexpr Allowance(float most, float perSecond) : most(most), perSecond(perSecond), left(most) {}

    /// Whether there is one left, which is then spent.
    bool Spend() {
        if (left <= 0) return false;
        --left;
        return true;
    }
    void Refill(float elapsedSeconds) { left = std::min(left + perSecond * elapsedSeconds, most); }

private:
    float most;
    float perSecond;
    float left;
};

}  // namespace corvadine::server
