// What the web API can answer.

#include "fuzz.h"
#include "net/model/mp_unpack_player_stats.h"
#include "net/model/nickname.h"
#include "online/menu/menu_replies.h"

namespace corvadine {
namespace {

void ReadStats(const std::string& text) {
    MPPlayerStats stats;
    std::string nickname;
    if (MPUnpackPlayerStats::Unpack(text, stats, nickname) == -1) {
        return Require(stats == MPPlayerStats() && nickname.empty(), "a broken stats text has changed something");
    }
    for (int team : {robbersTeam, copsTeam}) stats.BoostRewards(team, 1'700'000'000);
}

}  // namespace

void Fuzz(std::span<const std::uint8_t> input) {
    const std::string text(AsText(input));
    ReadServerList(text);
    ReadServerList("1337," + text);
    ReadTopLists(text);
    Require(FromWebNameCorrect(ToWebName(text)) == text || text.find('%') != std::string::npos, "a name has changed");
    ReadStats(text);
    if (input.empty()) return;

    // Chance alone would never make up a whole stats text, so the input also takes the place of one value in a sound
    // one.
    std::string sound = MPUnpackPlayerStats::Pack(1, MPPlayerStats()) + "(nickname=Ann)";
    const std::size_t value = sound.find('=', input[0] * sound.rfind('=') / 255) + 1;
    ReadStats(sound.replace(value, sound.find(')', value) - value, text.substr(1)));
}

}  // namespace corvadine
