#pragma once

#include <cstddef>
#include <span>

namespace corvadine {

/// What a real game can hold of its single-player progress. The web API checks an uploaded save against it, and the
/// profile checks the save that a login hands back before it takes any of it, so that neither keeps what no game
/// could have made.
namespace singleplayer_bounds {

/// Uploads are numbered from 1, one for every tenth change, so a lifetime of play stays far below this. The ceiling
/// leaves room for the next upload's number.
constexpr int highestProgress = 1 << 30;
/// Room for every score achievement, with some to spare.
constexpr std::size_t mostScores = 32;

constexpr bool IsProgress(int progress) {
    return progress >= 1 && progress <= highestProgress;
}

/// Nothing is sold on credit, and a fuel bill never comes to more than the player has.
constexpr bool IsMoney(int money) {
    return money >= 0;
}

/// One number for each weapon from the first, and at most one for each that there is.
bool AreWeapons(std::span<const int> rounds);

/// A star mask of the team's jobs holds bits only for jobs that the team has.
bool IsJobMask(int team, int mask);

bool AreScores(std::span<const int> scores);

}  // namespace singleplayer_bounds

}  // namespace corvadine
