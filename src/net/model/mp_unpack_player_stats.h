#pragma once

#include <string>
#include <string_view>

#include "net/model/mp_player_stats.h"

namespace corvadine {

/// The stats text: the form in which the web API hands out an account's progression.
struct MPUnpackPlayerStats {
    /// Fills `stats` and returns the account id. A text that is not valid, or is broken in any way, returns -1 and
    /// changes nothing. `nickname` is replaced only when the text carries a good one.
    static int Unpack(std::string_view dataString, MPPlayerStats& stats, std::string& nickname);

    /// The text that unpacks to `stats`, without a nickname.
    static std::string Pack(int accountId, const MPPlayerStats& stats);
};

}  // namespace corvadine
