/*
 * Converts an account's progression to and from a text of `(key=value)` pairs, with a set of keys
 * for each team. `Unpack` fills a scratch `MPPlayerStats` and moves it to the caller once the
 * required keys have been read, so the readers may fail halfway and leave their target half
 * filled. `Pack` writes the same keys, so a change to a key or a list's layout has to be made on
 * both sides.
 */
#include "net/model/mp_unpack_player_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "net/model/nickname.h"
#include "net/model/web_text.h"

namespace corvadine {
namespace {

// Travels as a plain number in place of a list, so a list of one number can't hold this value.
constexpr int emptyList = -122;

struct Starter {
    int team;
    int weaponId;
    int ammo;
};
constexpr Starter starters[] = {{robbersTeam, 2, 990}, {robbersTeam, 4, 990}, {robbersTeam, 15, 990},
                                {copsTeam, 1, 990},    {copsTeam, 9, 60},     {copsTeam, 14, 5}};

std::string Key(int team, std::string_view name) {
    return fmt::format("{}_{}", team == copsTeam ? "cop" : "robber", name);
}

std::optional<std::vector<int>> ReadList(const KeyedText& text, std::string_view key) {
    if (text.Int(key) == emptyList) return std::vector<int>();
    return text.IntList(key);
}

/// Overwrites the front of `target`; a shorter list leaves the rest as it is.
bool ReadInto(const KeyedText& text, std::string_view key, std::span<int> target) {
    const auto list = ReadList(text, key);
    if (!list || list->size() > target.size()) return false;
    std::ranges::copy(*list, target.begin());
    return true;
}

bool ReadInto(const KeyedText& text, std::string_view key, int& target) {
    const auto value = text.Int(key);
    if (value) target = *value;
    return value.has_value();
}

bool ReadWeapons(const KeyedText& text, int team, MPPlayerStats& stats) {
    auto& weapons = stats.Weapons(team);
    auto& kills = stats.WeaponsKills(team);
    // The starters go in first: a list that reaches their slots overwrites them, and an empty one
    // leaves them. Weapon 2 sits at index 1.
    for (const Starter& starter : starters) {
        if (starter.team == team) weapons[starter.weaponId - 1] = starter.ammo;
    }
    if (!ReadInto(text, Key(team, "weapons"), weapons) || !ReadInto(text, Key(team, "weapon_master"), kills)) {
        return false;
    }
    // An unlocked weapon needs a real kill count, so a `locked` marker in its kills becomes 0. The
    // kills of a locked weapon stay as read.
    for (int i = 0; i < MPWeaponsData::Count; ++i) {
        if (weapons[i] >= 0) kills[i] = std::max(kills[i], 0);
    }
    return true;
}

bool ReadRewards(const KeyedText& text, int team, MPPlayerStats& stats) {
    const auto list = ReadList(text, Key(team, "rewards"));
    if (!list) return false;
    if (list->empty()) return true;
    // The list holds an end time and a boost count for each reward, 8 numbers in all; those of
    // reward 2 are at 4 and 5.
    if (list->size() < 2 * MPRewardsData::Count) return false;
    for (std::size_t id = 0; id < MPRewardsData::Count; ++id) {
        if (!MPRewardsData::rewards[id].IsAvailableFor(team)) continue;
        const int endTime = (*list)[2 * id];
        // The end time also fills the remaining time, so `UpdateClientRewards` has to run before
        // that can be read as a wait.
        stats.TeamRewards(team)[id] = {endTime, endTime, (*list)[2 * id + 1]};
    }
    return true;
}

bool ReadTeam(const KeyedText& text, int team, MPPlayerStats& stats) {
    return ReadInto(text, Key(team, "money"), stats.Money(team)) &&
           ReadInto(text, Key(team, "kills"), stats.Kills(team)) &&
           ReadInto(text, Key(team, "s_weapons"), stats.SpecialWeapons(team)) && ReadWeapons(text, team, stats) &&
           ReadRewards(text, team, stats);
}

/// A list that holds nothing but its `blank` value travels as the empty one.
std::string PackList(std::span<const int> values, int blank) {
    // With `locked` as the blank, a single unlocked weapon is enough to send the whole list.
    const bool isBlank = std::ranges::all_of(values, [blank](int value) { return value == blank; });
    return isBlank ? std::to_string(emptyList) : JoinInts(values);
}

}  // namespace

int MPUnpackPlayerStats::Unpack(std::string_view dataString, MPPlayerStats& stats, std::string& nickname) {
    const auto text = KeyedText::Parse(dataString);
    if (!text || text->Int("valid") != webSuccess) return -1;

    // Sized like the caller's, so a text with more scores than there are slots is refused.
    MPPlayerStats read(stats.scoreAchievements.size());
    // A missing id becomes -1, which is also the sign of failure and so can't name an account.
    const int accountId = text->Int("id").value_or(-1);
    if (accountId == -1 || !ReadTeam(*text, robbersTeam, read) || !ReadTeam(*text, copsTeam, read) ||
        !ReadInto(*text, "score_achievements", read.scoreAchievements)) {
        return -1;
    }
    auto& scores = read.scoreAchievements;
    // Neither score may lie below the present total: a score of 300 with 500 money becomes 500.
    scores[MPPlayerStats::RobberMoneyScore] = std::max(scores[MPPlayerStats::RobberMoneyScore], read.robberMoney);
    scores[MPPlayerStats::CopKillsScore] = std::max(scores[MPPlayerStats::CopKillsScore], read.copKills);
    for (int team : {robbersTeam, copsTeam}) {
        // Invalid special items are dropped without refusing the rest of the account.
        if (!AreSpecialItemsValid(read.SpecialWeapons(team))) read.SpecialWeapons(team) = noSpecialItems;
    }
    // The caller's stats are untouched up to here. The move replaces `full` as well, with all
    // flags false.
    stats = std::move(read);

    if (const auto name = FromWebNameCorrect(text->Text("nickname")); name && !name->empty()) {
        nickname = *name;
    }
    return accountId;
}

std::string MPUnpackPlayerStats::Pack(int accountId, const MPPlayerStats& stats) {
    std::string text;
    const auto add = [&text](std::string_view key, const auto& value) { text += fmt::format("({}={})", key, value); };
    add("valid", webSuccess);
    add("id", accountId);
    for (int team : {robbersTeam, copsTeam}) {
        std::vector<int> rewards;
        for (const auto& reward : stats.TeamRewards(team))
            rewards.insert(rewards.end(), {reward.endTime, reward.boosts});
        add(Key(team, "money"), stats.Money(team));
        add(Key(team, "kills"), stats.Kills(team));
        add(Key(team, "weapons"), PackList(stats.Weapons(team), MPPlayerStats::locked));
        add(Key(team, "s_weapons"), stats.SpecialWeapons(team));
        add(Key(team, "weapon_master"), PackList(stats.WeaponsKills(team), MPPlayerStats::locked));
        add(Key(team, "rewards"), PackList(rewards, 0));
    }
    add("score_achievements", PackList(stats.scoreAchievements, 0));
    return text;
}

}  // namespace corvadine
