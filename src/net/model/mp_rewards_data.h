#pragma once

#include <array>

#include "net/model/ids.h"

namespace corvadine {

/// A free reward that can be claimed again after a wait.
struct MPRewardInfo {
    /// Minutes to wait after a claim.
    int price = 0;
    int rewardAmmo = 0;
    /// The most that a player may hold; a claim that would pass it gives nothing.
    int maxAmmo = 0;
    bool availableForRobbers = true;
    bool availableForCops = true;
    /// The weapon that gets the rounds; 0 for a dose of drugs.
    int weaponId = 0;

    constexpr bool IsAvailableFor(int team) const {
        return (team == robbersTeam && availableForRobbers) || (team == copsTeam && availableForCops);
    }
};

struct MPRewardsData {
    static constexpr int Count = 4;

    static constexpr std::array<MPRewardInfo, Count> rewards = {{
        {.price = 120, .rewardAmmo = 1, .maxAmmo = 2, .availableForCops = false},
        {.price = 120, .rewardAmmo = 1, .maxAmmo = 2, .availableForRobbers = false, .weaponId = 18},
        {.price = 120, .rewardAmmo = 1, .maxAmmo = 2, .weaponId = 17},
        {.price = 1440, .rewardAmmo = 2, .maxAmmo = 6, .weaponId = 16},
    }};
};

}  // namespace corvadine
