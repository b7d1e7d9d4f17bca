#pragma once

#include "net/model/mp_player_stats.h"

namespace corvadine::server {

/// A player's progression while he is on the server. A client uploads none of it but his ammunition, so every change
/// that he makes to his own copy is made here too.
class Inventory {
public:
    explicit Inventory(const MPPlayerStats& stats) : stats(stats), mostRounds{stats.robberWeapons, stats.copWeapons} {}

    const MPPlayerStats& Stats() const { return stats; }

    /// Everything below is about this team's share.
    void SelectTeam(int newTeam) { team = newTeam == copsTeam ? copsTeam : robbersTeam; }

    int Money() const { return stats.Money(team); }
    void Earn(int dollars);
    /// False, and nothing spent, when he has too little.
    bool Spend(int dollars);

    int Count(SpecialItem item) const { return CountOf(stats.SpecialWeapons(team), item); }
    void Add(SpecialItem item, int count);
    bool Use(SpecialItem item);

    bool Owns(int weapon) const { return Rounds(weapon) >= 0; }
    /// Negative while the weapon is locked.
    int Rounds(int weapon) const { return stats.Weapons(team)[weapon - 1]; }
    /// Also unlocks the weapon.
    void AddRounds(int weapon, int rounds);
    /// False when he cannot have one left.
    bool FireRound(int weapon);
    /// Takes a client's own count, but never more than he can have.
    void ReportRounds(int ofTeam, int weapon, int rounds);

    int Level() const;
    void CountKill(int weapon);
    void CountWeaponUse(int weapon);

    bool IsRewardReady(int rewardId, int unixTime) const {
        return stats.TeamRewards(team)[rewardId].endTime <= unixTime;
    }
    void RestartReward(int rewardId, int unixTime) { stats.RestartReward(team, rewardId, unixTime); }
    void BoostRewards(int unixTime) { stats.BoostRewards(team, unixTime); }

private:
    MPPlayerStats stats;
    /// By team: what he would have left had the server heard of every shot. Keeping this apart from his own count
    /// means that a shot is not taken off twice when his report overtakes it.
    std::array<MPPlayerStats::PerWeapon, 2> mostRounds;
    int team = robbersTeam;
};

}  // namespace corvadine::server
