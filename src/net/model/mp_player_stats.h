#pragma once

#include <array>
#include <vector>

#include "net/model/ids.h"
#include "net/model/mp_rewards_data.h"
#include "net/model/mp_weapons_data.h"
#include "net/model/special_items.h"

namespace corvadine {

/// An account's multiplayer progression for both teams. The server owns it; a client mirrors its own.
class MPPlayerStats {
public:
    /// In place of a weapon's ammunition or kills while it is locked.
    static constexpr int locked = -1337;
    static constexpr int maxBoosts = 2;
    /// A boosted reward counts down this many times a second.
    static constexpr int boostedRate = 4;
    /// The multiplayer score achievements that the rules feed.
    enum Score { RobberMoneyScore, CopKillsScore, FedScores };

    /// Indexed by weapon id - 1.
    using PerWeapon = std::array<int, MPWeaponsData::Count>;

    struct Reward {
        /// The server's Unix time at which it can be claimed again.
        int endTime = 0;
        /// Seconds, or quarter seconds while boosted. Ready below 1.
        int remainingTime = 0;
        int boosts = 0;

        bool operator==(const Reward&) const = default;
    };
    using Rewards = std::array<Reward, MPRewardsData::Count>;

    explicit MPPlayerStats(std::size_t scoreAchievementCount = FedScores);

    bool operator==(const MPPlayerStats&) const = default;

    void ClearAll();

    // One team's fields. Any team but the cops' is the robbers'.
    int& Money(int team) { return team == copsTeam ? copMoney : robberMoney; }
    int Money(int team) const { return team == copsTeam ? copMoney : robberMoney; }
    int& Kills(int team) { return team == copsTeam ? copKills : robberKills; }
    int Kills(int team) const { return team == copsTeam ? copKills : robberKills; }
    PerWeapon& Weapons(int team) { return team == copsTeam ? copWeapons : robberWeapons; }
    const PerWeapon& Weapons(int team) const { return team == copsTeam ? copWeapons : robberWeapons; }
    int& SpecialWeapons(int team) { return team == copsTeam ? copSpecialWeapons : robberSpecialWeapons; }
    int SpecialWeapons(int team) const { return team == copsTeam ? copSpecialWeapons : robberSpecialWeapons; }
    PerWeapon& WeaponsKills(int team) { return team == copsTeam ? copWeaponsKills : robberWeaponsKills; }
    const PerWeapon& WeaponsKills(int team) const { return team == copsTeam ? copWeaponsKills : robberWeaponsKills; }
    Rewards& TeamRewards(int team) { return team == copsTeam ? copRewards : robberRewards; }
    const Rewards& TeamRewards(int team) const { return team == copsTeam ? copRewards : robberRewards; }

    /// Returns the new total, which a client passes on to its profile.
    int GiveAchievementScore(int aid, int score);

    // With an unknown team or reward these read 0 and write nothing.
    bool IsRewardBoosted(int team, int rewardId) const { return GetRewardBoosts(team, rewardId) > 0; }
    int GetRewardBoosts(int team, int rewardId) const;
    int GetRewardTime(int team, int rewardId) const;
    /// Takes an end time; follow it with `UpdateClientRewards`.
    void SetRewardTime(int team, int rewardId, int time);
    void AdjustRewardBoost(int team, int rewardId, int direction);
    void AdjustClientRewardTime(int team, int rewardId, int direction);

    /// Recomputes every remaining time from its end time and the server's clock, in seconds.
    void UpdateClientRewards(int mstime);
    /// After a claim: uses up one boost and starts the reward's wait again.
    void RestartReward(int team, int rewardId, int mstime);
    /// After a watched video: boosts the team's rewards. Returns what the server is told, which is the digit 1 followed
    /// by the boosts given to each reward.
    int BoostRewards(int team, int mstime);

    /// The number of the team's rewards that are ready.
    int HaveRewards(int team, bool excludeFull) const;
    /// Whether a video would be worth watching: some unboosted reward is still far off.
    bool NeedsBoost(int team) const;

    int robberMoney = 0;
    int copMoney = 0;
    int robberKills = 0;
    int copKills = 0;
    /// Loaded and spare rounds together, or `locked`.
    PerWeapon robberWeapons{};
    PerWeapon copWeapons{};
    int robberSpecialWeapons = noSpecialItems;
    int copSpecialWeapons = noSpecialItems;
    PerWeapon robberWeaponsKills{};
    PerWeapon copWeaponsKills{};
    Rewards robberRewards{};
    Rewards copRewards{};
    std::vector<int> scoreAchievements;
    /// By reward id: the player already holds all that he may. Kept up to date by the rewards dialog.
    std::array<bool, MPRewardsData::Count> full{};
};

}  // namespace corvadine
