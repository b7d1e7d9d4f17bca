/*
 * Checks the rules for a player's progress and the tables beside them: the stats text of an
 * account, timed rewards with their boosts, levels, team balance, nicknames and the networked
 * objects. StatsText builds a sound text in which a test replaces only the groups it is about.
 * StatsTextTest unpacks into members that last for the whole test, which shows what a second text
 * or a refused one leaves behind.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "net/model/levels.h"
#include "net/model/mp_unpack_player_stats.h"
#include "net/model/nickname.h"
#include "net/model/object_table.h"
#include "net/model/teams.h"

namespace corvadine {
namespace {

constexpr int locked = MPPlayerStats::locked;
using Groups = std::map<std::string, std::string>;

/// A new account's text but for these groups. An empty value leaves its group out.
std::string StatsText(Groups groups) {
    // Neither insert nor emplace replaces a key that is already there, so the caller's groups win
    // over these defaults.
    groups.insert({{"valid", "1337"}, {"id", "42"}, {"score_achievements", "-122"}});
    for (const std::string team : {"robber_", "cop_"}) {
        groups.insert({{team + "money", "0"}, {team + "kills", "0"}, {team + "s_weapons", "10000000"}});
        for (const char* list : {"weapons", "weapon_master", "rewards"}) groups.emplace(team + list, "-122");
    }
    std::string text;
    // The map is sorted by key, so the cops' groups are written before the robbers', whatever
    // order they were added in.
    for (const auto& [key, value] : groups) text += value.empty() ? "" : fmt::format("({}={})", key, value);
    return text;
}

struct StatsTextTest : testing::Test {
    int Unpack(const std::string& text) { return MPUnpackPlayerStats::Unpack(text, stats, nickname); }

    MPPlayerStats stats;
    // Differs from an empty name, so a text without a nickname can be seen to leave it alone.
    std::string nickname = "Old";
};

TEST_F(StatsTextTest, ANewAccountHasEachTeamsThreeWeapons) {
    ASSERT_EQ(Unpack(StatsText({})), 42);
    MPPlayerStats::PerWeapon robbers, cops;
    // Starting from all locked and naming the exceptions makes the comparison of whole arrays
    // catch any further weapon that is opened.
    robbers.fill(locked);
    cops.fill(locked);
    robbers[1] = robbers[3] = robbers[14] = cops[0] = 990;
    cops[8] = 60;
    cops[13] = 5;
    EXPECT_EQ(stats.robberWeapons, robbers);
    EXPECT_EQ(stats.copWeapons, cops);
    EXPECT_EQ(stats.robberWeaponsKills[1], 0);
    EXPECT_EQ(stats.robberWeaponsKills[0], locked);
    EXPECT_EQ(nickname, "Old");
}

TEST_F(StatsTextTest, ListsFillFromTheFrontAndSurviveBeingPackedAgain) {
    ASSERT_EQ(Unpack(StatsText({{"cop_weapons", "5"},
                                {"robber_weapons", "-1337,10,14"},
                                {"robber_weapon_master", "-1337,8,-1337"},
                                {"robber_money", "9000"},
                                {"cop_kills", "2"},
                                {"score_achievements", "5,3"},
                                {"robber_rewards", "100,1,200,0,300,2,400,0"},
                                {"nickname", "%1A%3B%2%x"}})),
              42);
    // The list has one entry, so only weapon 0 changes and weapon 8 keeps the 60 of a new account.
    EXPECT_EQ(stats.copWeapons[0], 5);
    EXPECT_EQ(stats.copWeapons[8], 60);
    EXPECT_EQ(stats.robberWeaponsKills[1], 8);
    EXPECT_EQ(stats.robberWeaponsKills[2], 0) << "an unlocked weapon counts its kills";
    // The first entry is raised from 5 to the 9000 that the robbers' money has reached, and the 3
    // stays.
    EXPECT_EQ(stats.scoreAchievements, (std::vector{9000, 3}));
    // Eight numbers make four pairs of time and boosts, and the time fills two fields. The pair
    // 200 and 0 in second place comes out blank.
    EXPECT_EQ(stats.robberRewards, (MPPlayerStats::Rewards{{{100, 100, 1}, {}, {300, 300, 2}, {400, 400, 0}}}));
    // In a name %1, %3 and %2 stand for the characters (, = and ) that mark out the groups. A %
    // before anything else is dropped, so %x gives x.
    EXPECT_EQ(nickname, "(A=B)x");

    const MPPlayerStats first = stats;
    // A name ending in a lone % is refused by itself: the stats are read and 7 is returned, but
    // the earlier name stays.
    EXPECT_EQ(Unpack(MPUnpackPlayerStats::Pack(7, first) + "(nickname=Broken%)"), 7);
    EXPECT_EQ(stats, first);
    EXPECT_EQ(nickname, "(A=B)x");
}

TEST_F(StatsTextTest, ABrokenTextChangesNothing) {
    // Among the faults are letters after a number, a number too big for an int, an empty entry, 19
    // weapons, two rewards in place of four, a repeated key and a group without an equals sign.
    const std::string texts[] = {
        "",
        "(valid=1337)",
        StatsText({{"valid", "0"}}),
        StatsText({{"cop_rewards", ""}}),
        StatsText({{"cop_money", "12x"}}),
        StatsText({{"cop_money", "99999999999"}}),
        StatsText({{"cop_weapons", "1,,2"}}),
        StatsText({{"cop_weapons", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"}}),
        StatsText({{"cop_rewards", "1,0,2,0"}}),
        StatsText({{"score_achievements", "1,2,3"}}),
        StatsText({}) + "(id=43)",
        StatsText({}) + "(stray)",
    };
    // A value unlike the default shows whether a refused text has reset the stats as well as
    // whether it has written to them.
    stats.robberMoney = 77;
    const MPPlayerStats before = stats;
    for (const std::string& text : texts) {
        EXPECT_EQ(Unpack(text + "(nickname=New)"), -1) << text;
        EXPECT_EQ(stats, before) << text;
        EXPECT_EQ(nickname, "Old");
    }
}

TEST(Rewards, AVideoQuartersTheWaitAndAClaimUsesUpABoost) {
    constexpr int now = 1000, drugs = 0, frag = 2, launcher = 3;
    MPPlayerStats stats;
    stats.RestartReward(robbersTeam, frag, now);
    stats.SetRewardTime(robbersTeam, launcher, now + 200);
    stats.UpdateClientRewards(now);
    EXPECT_EQ(stats.GetRewardTime(robbersTeam, frag), 7200);
    // Only the drugs are due, as the grenade waits 7200 s and the launcher 200 s. Passing true
    // leaves out what is marked full, and the count falls to 0.
    EXPECT_EQ(stats.HaveRewards(robbersTeam, false), 1);
    stats.full[drugs] = true;
    EXPECT_EQ(stats.HaveRewards(robbersTeam, true), 0);
    EXPECT_TRUE(stats.NeedsBoost(robbersTeam));
    EXPECT_FALSE(stats.NeedsBoost(copsTeam));

    // Two boosts for the one that is ready, and none for the cops' own.
    EXPECT_EQ(stats.BoostRewards(robbersTeam, now), 12011);
    // The wait falls from 7200 to 1800, counted from now. The second field still holds the 7200
    // from the last UpdateClientRewards.
    EXPECT_EQ(stats.robberRewards[frag], (MPPlayerStats::Reward{now + 1800, 7200, 1}));
    EXPECT_FALSE(stats.NeedsBoost(robbersTeam));

    // Claiming the drugs uses one of their two boosts, and adding five more stops at 2.
    stats.RestartReward(robbersTeam, drugs, now);
    EXPECT_EQ(stats.GetRewardBoosts(robbersTeam, drugs), 1);
    stats.AdjustRewardBoost(robbersTeam, drugs, 5);
    EXPECT_EQ(stats.GetRewardBoosts(robbersTeam, drugs), 2);
    EXPECT_EQ(stats.GetRewardTime(noTeam, frag), 0);
    EXPECT_EQ(stats.GetRewardTime(robbersTeam, 4), 0);
}

TEST(Levels, EachLevelCostsOneKillMoreThanTheLast) {
    const struct {
        // Level 2 costs 10 kills and level 3 another 11, so it starts at 21. The nine steps from
        // 10 to 18 add up to 126 for level 10.
        int kills, level;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {20, 2}, {21, 3}, {126, 10}};
    for (auto [kills, level] : cases) EXPECT_EQ(GetLevelFromKills(kills), level) << kills << " kills";
}

TEST(Teams, MoreRobbersNeedMoreCops) {
    const struct {
        // One cop will do for 5 robbers and two for 11, but for 12 even six are too few and seven
        // are needed.
        int robbers, cops;
        bool balanced;
    } cases[] = {{0, 0, true},  {1, 0, false},  {5, 1, true}, {6, 1, false},
                 {11, 2, true}, {12, 6, false}, {12, 7, true}};
    for (auto [robbers, cops, balanced] : cases)
        EXPECT_EQ(AreTeamsBalanced(robbers, cops), balanced) << robbers << ':' << cops;
}

TEST(Nicknames, ArePlainAndOfMiddlingLength) {
    // The longest name here has 23 letters and passes, while 24 fail below, as do the two of Al.
    // One underscore and one dot are accepted, two of either are not.
    for (const char* name : {"Ann", "[X] Ann", "a_b.c (1)", "abcdefghijklmnopqrstuvw"})
        EXPECT_TRUE(NameCheck(name)) << name;
    for (const char* name : {"Al", "aaa", "a_b_c", "a.b.c", "a,b", "{ab}", "<b>x", "Zoë", "abcdefghijklmnopqrstuvwx"}) {
        EXPECT_FALSE(NameCheck(name)) << name;
    }
}

TEST(ObjectTable, NamesEveryObjectOnceWithTheDoorsOfEachSiteFirst) {
    std::set<int> ids;
    int doors = 0, copsOnly = 0;
    // Starting at noSite brings in the objects that belong to no site, without which the total
    // below would fall short.
    for (int site = noSite; site < heistSiteCount; ++site) {
        bool sawProp = false;
        for (int id : SiteObjectIds(site)) {
            const MpObjectInfo& object = ObjectInfo(id);
            const bool isDoor = object.type == MpObjectTypes::Door;
            EXPECT_TRUE(ids.insert(id).second) << id;
            // sawProp is set by an object that is not a door, so a door listed after it fails
            // here.
            EXPECT_FALSE(isDoor && sawProp) << id;
            sawProp = !isDoor;
            doors += isDoor;
            copsOnly += isDoor && !object.availableForRobbers;
        }
    }
    EXPECT_EQ(ids.size(), networkObjectCount);
    EXPECT_EQ(doors, 86);
    EXPECT_EQ(copsOnly, 8);
}

}  // namespace
}  // namespace corvadine
