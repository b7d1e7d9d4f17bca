/*
 * Tests uploaded weapon rounds, job masks and scores against what the game's tables allow. The
 * checks keep no state and answer only yes or no.
 */
#include "net/model/singleplayer_bounds.h"

#include <algorithm>
#include <cstdint>

#include "net/model/ids.h"
#include "net/model/mp_player_stats.h"
#include "net/model/mp_weapons_data.h"

namespace corvadine::singleplayer_bounds {

bool AreWeapons(std::span<const int> rounds) {
    if (rounds.empty() || rounds.size() > MPWeaponsData::Count) return false;
    // Ids start at 1 and the span at 0. A shorter list passes if its entries do.
    for (int id = 1; id <= std::ssize(rounds); ++id) {
        const int held = rounds[id - 1];
        if (held != MPPlayerStats::locked && (held < 0 || held > MPWeaponsData::MostRoundsHeld(id))) return false;
    }
    return true;
}

bool IsJobMask(int team, int mask) {
    // For any other team the count is 0, so only an empty mask passes.
    const int jobs = team == robbersTeam ? heistSiteCount : team == copsTeam ? firstPoliceStation : 0;
    return (static_cast<std::uint32_t>(mask) >> jobs) == 0;
}

bool AreScores(std::span<const int> scores) {
    return !scores.empty() && scores.size() <= mostScores && std::ranges::none_of(scores, [](int s) { return s < 0; });
}

}  // namespace corvadine::singleplayer_bounds
