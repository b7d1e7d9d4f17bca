#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "content/plan/sites.h"
#include "net/wire/channels.h"

namespace corvadine::server {

/// Each site's rules as the city plan gives them.
inline std::array<plan::OnlineRules, plan::siteCount> PlannedRules() {
    std::array<plan::OnlineRules, plan::siteCount> rules{};
    std::ranges::transform(plan::Sites(), rules.begin(), &plan::Site::online);
    return rules;
}

struct GameSettings {
    /// As the server list shows it.
    std::string name = "Corvadine City";
    std::string address = "127.0.0.1";
    /// 0 takes a free one.
    std::uint16_t port = defaultGamePort;

    std::int64_t unixTimeAtStart = 0;
    float hourAtStart = 9;
    std::uint64_t randomSeed = 0;
    float idleKickSeconds = 900;
    /// By site id. Clients show the plan's `minCrew`, `startTime` and `robberyCooldown`, whatever stands here.
    std::array<plan::OnlineRules, plan::siteCount> siteRules = PlannedRules();
};

}  // namespace corvadine::server
