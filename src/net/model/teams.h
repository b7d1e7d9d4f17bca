#pragma once

namespace corvadine {

/// Whether there are cops enough for the larger robberies.
constexpr bool AreTeamsBalanced(int robbers, int cops) {
    return !((robbers >= 1 && cops < 1) || (robbers >= 6 && cops < 2) || (robbers >= 12 && cops < 7));
}

/// What a cop earns by killing a robber, and by having hurt one whom another kills.
constexpr int killReward = 1000;
constexpr int assistReward = 400;

}  // namespace corvadine
