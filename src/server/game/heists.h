#pragma once

#include "net/wire/player_messages.h"
#include "server/game/fleet.h"
#include "server/game/game_settings.h"
#include "server/game/robbery.h"

namespace corvadine::server {

/// The robberies of all sites, and the getaways: wanted time runs out, and the loot is paid.
class Heists {
public:
    Heists(const GameSettings& settings, Roster& roster, Objects& objects, Fleet& fleet, RandomSource& random);

    Robbery& At(int siteId) { return robberies.at(siteId); }
    Robbery& At(plan::SiteId site) { return At(static_cast<int>(site)); }
    /// The robbery whose crew he is in, if any.
    Robbery* RobberyOf(const Player& player);

    /// Tells a client how every site stands, and who carries what.
    void Introduce(Player& player);
    /// `request` is a `CrewRequest`.
    void OnCrewRequest(Player& player, int request, int siteId);
    /// One who leaves the city loses his place in a crew and his loot, and is no longer wanted.
    void Release(Player& player);
    void Update(float elapsedSeconds);

private:
    bool IsWantedTimePaused(const Player& robber);
    void Escape(Player& robber);
    void ReportLoot();

    Roster& roster;
    Fleet& fleet;
    /// By site id.
    std::vector<Robbery> robberies;
    /// What everybody was last told.
    NetMsg_HeistMoney toldLoot;
    Interval lootReports{1};
};

}  // namespace corvadine::server
