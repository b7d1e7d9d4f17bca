/*
 * Runs the robberies and turns carried loot into money. Update moves each robbery on, and then
 * runs down the wanted time of the players for whom it is not paused. When that time ends, Escape
 * pays the loot and takes the robber out of his crew. Once a second, loot that has changed is sent
 * out and kept in toldLoot, which is also what Introduce gives a newcomer.
 */
#include "server/game/heists.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "server/game/wanted.h"

namespace corvadine::server {

Heists::Heists(const GameSettings& settings, Roster& roster, Objects& objects, Fleet& fleet, RandomSource& random)
    : roster(roster), fleet(fleet) {
    for (int id = 0; id < plan::siteCount; ++id) {
        // Added in order of id, because At uses the id as the index.
        robberies.emplace_back(plan::Sites()[id], settings.siteRules[id], roster, objects, random);
    }
}

Robbery* Heists::RobberyOf(const Player& player) {
    const auto found =
        std::ranges::find_if(robberies, [&](const Robbery& robbery) { return robbery.HasMember(player); });
    return found == robberies.end() ? nullptr : &*found;
}

void Heists::Introduce(Player& player) {
    NetMsg_JobsUpdate sites;
    std::ranges::transform(robberies, std::back_inserter(sites.jobsData), &Robbery::Block);
    roster.Send(player, sites);
    roster.Send(player, toldLoot);
}

void Heists::OnCrewRequest(Player& player, int request, int siteId) {
    if (!HasIndex(robberies, siteId)) return;
    Robbery& robbery = At(siteId);
    // A request other than Join counts as leaving, and one who is in a crew already cannot join
    // another.
    const bool granted =
        request == CrewRequest::Join ? !RobberyOf(player) && robbery.Join(player) : robbery.Leave(player);
    // His button stays frozen until he hears of the site.
    if (!granted) roster.Send(player, NetMsg_JobsUpdate{{robbery.Block()}});
}

void Heists::Release(Player& player) {
    if (Robbery* robbery = RobberyOf(player)) robbery->Remove(player);
    player.loot = 0;
    if (player.IsWanted()) ClearWanted(roster, player);
}

void Heists::Update(float elapsedSeconds) {
    for (Robbery& robbery : robberies) robbery.Update(elapsedSeconds);
    for (Player* player : roster.All()) {
        // A pause keeps the time that is left; it does not start over.
        if (!player->IsWanted() || IsWantedTimePaused(*player)) continue;
        if (RunsOut(player->wantedLeft, elapsedSeconds)) Escape(*player);
    }
    if (lootReports.Passed(elapsedSeconds)) ReportLoot();
}

bool Heists::IsWantedTimePaused(const Player& robber) {
    const Vehicle* vehicle = fleet.VehicleOf(robber);
    return !robber.IsAlive() || (vehicle && vehicle->model->police) || InHighRiskArea(robber.Position()) ||
           PoliceStationAt(robber.Position());
}

void Heists::Escape(Player& robber) {
    ClearWanted(roster, robber);
    // Must come before Release, which sets the loot to 0. The cast drops the fraction: 1999.7 pays
    // 1999.
    robber.inventory.Earn(static_cast<int>(robber.loot));
    roster.Tell(robber, ServerCommand::Escaped);
    Release(robber);
}

void Heists::ReportLoot() {
    NetMsg_HeistMoney loot;
    for (const Player* player : roster.All()) loot.heistMoney[player->id] = player->loot;
    if (loot.heistMoney == toldLoot.heistMoney) return;
    toldLoot = loot;
    roster.BroadcastInCity(loot);
}

}  // namespace corvadine::server
