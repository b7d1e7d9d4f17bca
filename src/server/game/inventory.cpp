/*
 * Keeps money, items, rounds and kills for the selected team. Rounds are counted twice: stats
 * holds the client's own count, and mostRounds the upper limit that the server works out from
 * purchases and shots. Weapons are numbered from 1, so each index is weapon - 1.
 */
#include "server/game/inventory.h"

#include "net/model/levels.h"
#include "net/model/saturate.h"

namespace corvadine::server {

void Inventory::Earn(int dollars) {
    stats.Money(team) = SaturatingAdd(Money(), dollars);
    int& mostMoney = stats.scoreAchievements[MPPlayerStats::RobberMoneyScore];
    mostMoney = std::max(mostMoney, stats.robberMoney);
}

bool Inventory::Spend(int dollars) {
    if (Money() < dollars) return false;
    stats.Money(team) -= dollars;
    return true;
}

void Inventory::Add(SpecialItem item, int count) {
    stats.SpecialWeapons(team) = WithCount(stats.SpecialWeapons(team), item, Count(item) + count);
}

bool Inventory::Use(SpecialItem item) {
    if (Count(item) == 0) return false;
    Add(item, -1);
    return true;
}

void Inventory::AddRounds(int weapon, int rounds) {
    // A locked weapon counts as empty, so 30 rounds added to -1 give 30, not 29.
    for (int* count : {&stats.Weapons(team)[weapon - 1], &mostRounds[team][weapon - 1]}) {
        *count = SaturatingAdd(std::max(*count, 0), rounds);
    }
    int& kills = stats.WeaponsKills(team)[weapon - 1];
    kills = std::max(kills, 0);
}

bool Inventory::FireRound(int weapon) {
    int& most = mostRounds[team][weapon - 1];
    if (most <= 0) return false;
    int& rounds = stats.Weapons(team)[weapon - 1];
    // With a limit of 30 and a count of 29 already reported, the limit falls to 29 and the count
    // stays 29, not 28.
    rounds = std::min(rounds, --most);
    return true;
}

void Inventory::ReportRounds(int ofTeam, int weapon, int rounds) {
    const int most = mostRounds[ofTeam][weapon - 1];
    // A report cannot unlock a weapon or lock it again, and 40 reported against a limit of 25
    // gives 25.
    if (most >= 0 && rounds >= 0) stats.Weapons(ofTeam)[weapon - 1] = std::min(rounds, most);
}

int Inventory::Level() const {
    return GetLevelFromKills(stats.Kills(team));
}

void Inventory::CountKill(int weapon) {
    stats.Kills(team) = SaturatingAdd(stats.Kills(team), 1);
    if (team == copsTeam) stats.GiveAchievementScore(MPPlayerStats::CopKillsScore, 1);
    CountWeaponUse(weapon);
}

void Inventory::CountWeaponUse(int weapon) {
    int& kills = stats.WeaponsKills(team)[weapon - 1];
    kills = SaturatingAdd(std::max(kills, 0), 1);
}

}  // namespace corvadine::server
