/*
 * Keeps both teams' progression and runs the clocks of their free rewards. End time and boosts are
 * the lasting state; `UpdateClientRewards` derives the remaining time from them, at a rate that
 * depends on the boosts. `SetRewardTime` leaves an absolute time in both time fields, so that
 * update must follow before a remaining time is read.
 */
#include "net/model/mp_player_stats.h"

#include <algorithm>

#include "net/model/saturate.h"

namespace corvadine {
namespace {

/// A reward with no more than this left is nearly ready, and one with more is worth a video.
constexpr int longWait = 240;
/// A reward with no more than this left gains nothing from a boost, so it is given a second one for its next wait.
constexpr int shortWait = 10;

bool IsReward(int team, int rewardId) {
    return IsTeam(team) && rewardId >= 0 && rewardId < MPRewardsData::Count;
}

int BoostsEarned(const MPPlayerStats::Reward& reward) {
    // The reward is boosted here, so `longWait` means 240 quarter seconds, which is one minute;
    // `shortWait` below is in whole seconds.
    if (reward.boosts > 0) return reward.remainingTime <= longWait ? 1 : 0;
    return reward.remainingTime <= shortWait ? 2 : 1;
}

}  // namespace

// The fed scores get their slots whatever count is passed, so their indexes exist. `ClearAll` has
// to run too, because a weapon left at 0 would count as unlocked.
MPPlayerStats::MPPlayerStats(std::size_t scoreAchievementCount)
    : scoreAchievements(std::max<std::size_t>(scoreAchievementCount, FedScores)) {
    ClearAll();
}

void MPPlayerStats::ClearAll() {
    for (int team : {robbersTeam, copsTeam}) {
        Money(team) = 0;
        Kills(team) = 0;
        Weapons(team).fill(locked);
        SpecialWeapons(team) = noSpecialItems;
        WeaponsKills(team).fill(locked);
        TeamRewards(team) = {};
    }
    std::ranges::fill(scoreAchievements, 0);
}

int MPPlayerStats::GiveAchievementScore(int aid, int score) {
    int& total = scoreAchievements.at(aid);
    total = SaturatingAdd(total, score);
    return total;
}

int MPPlayerStats::GetRewardBoosts(int team, int rewardId) const {
    return IsReward(team, rewardId) ? TeamRewards(team)[rewardId].boosts : 0;
}

int MPPlayerStats::GetRewardTime(int team, int rewardId) const {
    return IsReward(team, rewardId) ? TeamRewards(team)[rewardId].remainingTime : 0;
}

void MPPlayerStats::SetRewardTime(int team, int rewardId, int time) {
    if (!IsReward(team, rewardId)) return;
    Reward& reward = TeamRewards(team)[rewardId];
    reward.endTime = reward.remainingTime = time;
}

void MPPlayerStats::AdjustRewardBoost(int team, int rewardId, int direction) {
    if (!IsReward(team, rewardId)) return;
    int& boosts = TeamRewards(team)[rewardId].boosts;
    boosts = std::clamp(SaturatingAdd(boosts, direction), 0, maxBoosts);
}

void MPPlayerStats::AdjustClientRewardTime(int team, int rewardId, int direction) {
    if (!IsReward(team, rewardId)) return;
    int& remaining = TeamRewards(team)[rewardId].remainingTime;
    // Lasts until the next `UpdateClientRewards`, which recomputes the value from the end time.
    remaining = SaturatingAdd(remaining, direction);
}

void MPPlayerStats::UpdateClientRewards(int mstime) {
    for (int team : {robbersTeam, copsTeam}) {
        for (Reward& reward : TeamRewards(team)) {
            const int rate = reward.boosts > 0 ? boostedRate : 1;
            // Widened to 64 bits so that neither the subtraction nor the product overflows. An end
            // 100 seconds ahead gives 100 unboosted and 400 boosted; a past one goes negative and
            // counts as ready.
            reward.remainingTime = Saturate((std::int64_t{reward.endTime} - mstime) * rate);
        }
    }
}

void MPPlayerStats::RestartReward(int team, int rewardId, int mstime) {
    if (!IsReward(team, rewardId)) return;
    AdjustRewardBoost(team, rewardId, -1);
    // `price` is in minutes: 120 puts the end 7200 seconds after `mstime`.
    SetRewardTime(team, rewardId, SaturatingAdd(mstime, MPRewardsData::rewards[rewardId].price * 60));
    UpdateClientRewards(mstime);
}

int MPPlayerStats::BoostRewards(int team, int mstime) {
    // What a reward earns depends on its remaining time, which must be current first.
    UpdateClientRewards(mstime);
    int report = 1;
    for (int id = 0; id < MPRewardsData::Count; ++id) {
        const int boosts = MPRewardsData::rewards[id].IsAvailableFor(team) ? BoostsEarned(TeamRewards(team)[id]) : 0;
        if (boosts > 0) {
            AdjustRewardBoost(team, id, boosts);
            // An unboosted 7200 seconds become an end 1800 seconds away, which the last update
            // turns into 7200 quarter seconds. A reward that was boosted before keeps its end.
            SetRewardTime(team, id, SaturatingAdd(mstime, GetRewardTime(team, id) / boostedRate));
        }
        // One decimal digit for each reward; the leading 1 preserves zeros in front. Boosts of 1,
        // 0, 2 and 1 give 11021.
        report = report * 10 + boosts;
    }
    UpdateClientRewards(mstime);
    return report;
}

int MPPlayerStats::HaveRewards(int team, bool excludeFull) const {
    int ready = 0;
    for (int id = 0; id < MPRewardsData::Count; ++id) {
        if (!MPRewardsData::rewards[id].IsAvailableFor(team) || (excludeFull && full[id])) continue;
        if (GetRewardTime(team, id) < 1) ++ready;
    }
    return ready;
}

bool MPPlayerStats::NeedsBoost(int team) const {
    for (int id = 0; id < MPRewardsData::Count; ++id) {
        if (!MPRewardsData::rewards[id].IsAvailableFor(team)) continue;
        if (GetRewardTime(team, id) > longWait && !IsRewardBoosted(team, id)) return true;
    }
    return false;
}

}  // namespace corvadine
