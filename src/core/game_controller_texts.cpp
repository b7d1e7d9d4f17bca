/*
 * Offers stateless helpers for names, weapon lists and clock texts. The word filter converts to
 * UTF-32 first, so that the characters beside a match are whole ones. The display list is the
 * inverse of the weapon sort table, and the long time format builds on the short one.
 */
#include <algorithm>

#include "core/game_controller.h"
#include "net/model/mp_weapons_data.h"
#include "platform/base/lists.h"
#include "platform/base/unicode.h"

namespace corvadine {
namespace {

// clang-format off
constexpr std::u32string_view badWords[] = {
    U"anal", U"anus", U"arse", U"arsehole", U"ass", U"asshole", U"bastard", U"bitch", U"blowjob", U"bollocks",
    U"boner", U"boob", U"boobs", U"bugger", U"bullshit", U"clit", U"cock", U"crap", U"cum", U"cunt",
    U"dick", U"dickhead", U"dildo", U"douche", U"dummy", U"dyke", U"escort", U"fag", U"faggot", U"fuck",
    U"fucked", U"fucker", U"fucking", U"handjob", U"hooker", U"horny", U"jizz", U"milf", U"motherfucker", U"nazi",
    U"nigga", U"nigger", U"orgasm", U"pedo", U"penis", U"porn", U"prick", U"pussy", U"rape", U"rapist",
    U"retard", U"scrotum", U"sex", U"shit", U"slut", U"tits", U"twat", U"vagina", U"wanker", U"whore",
    U"bloody hell", U"blow job", U"jerk off", U"piss off", U"son of a whore",
};
// clang-format on

bool IsInWord(std::u32string_view text, std::size_t index) {
    // An index past the end is outside any word, so a match that closes the text can still be
    // whole.
    return index < text.size() && (IsLetterOrDigit(text[index]) || text[index] == U'_');
}

bool HasWholeWord(std::u32string_view text, std::u32string_view word) {
    // The search goes on after a match inside a longer word: in "scrap crap" the one at 1 follows
    // an "s" and fails, and the one at 6 passes.
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        if ((at == 0 || !IsInWord(text, at - 1)) && !IsInWord(text, at + word.size())) return true;
    }
    return false;
}

}  // namespace

bool GameController::BadWordFilter(std::string_view text) {
    std::u32string lower = ToUtf32(text);
    for (char32_t& letter : lower) {
        // Lowers ASCII letters only, which is enough for a list written in lower-case ASCII.
        if (letter >= U'A' && letter <= U'Z') letter += U'a' - U'A';
    }
    return std::ranges::any_of(badWords, [&](std::u32string_view word) { return HasWholeWord(lower, word); });
}

std::string GameController::NameCorrect(std::string_view name) {
    std::string corrected;
    for (const char character : name) {
        // A run at the start or the end is also cut to one space, not removed.
        if (character != ' ' || !corrected.ends_with(' ')) corrected += character;
    }
    return corrected;
}

int GameController::WeapSortIndex(int weaponid) {
    // Holds each position from 0 to 17 once. WeaponsInDisplayOrder depends on that, as a repeated
    // position would overwrite one weapon and leave another slot at 0.
    static constexpr int positions[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 2, 12, 17, 1, 0};
    if (HasIndex(positions, weaponid)) return positions[weaponid];
    LogWarning("Weapons Count does not match! Check GameController.WeapSortIndex(int weaponid);");
    return 0;
}

std::vector<int> GameController::WeaponsInDisplayOrder() {
    std::vector<int> weapons(MPWeaponsData::Count);
    // Weapon 1 has id 0, whose position is 3, so it lands in slot 3.
    for (int weapon = 1; weapon <= MPWeaponsData::Count; ++weapon) weapons[WeapSortIndex(weapon - 1)] = weapon;
    return weapons;
}

std::string GameController::TimeToString(int time, bool addSpaceBetweenNumbers) {
    // Minutes do not wrap at the hour: 75 gives "01:15", and 3700 gives "61:40".
    return fmt::format("{:02}{}{:02}", time / 60, addSpaceBetweenNumbers ? " : " : ":", time % 60);
}

std::string GameController::TimeToStringFull(int time) {
    // Taking the hours off first keeps the minutes below 60: 3725 leaves 125, which becomes
    // "02:05" after "01:".
    return fmt::format("{:02}:{}", time / 3600, TimeToString(time % 3600, false));
}

}  // namespace corvadine
