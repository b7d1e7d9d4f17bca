/*
 * Treats each stop at a pump as a visit in two stages, kept by player id. An arrival opens it,
 * `Refuel` pours fuel until the stop ends free or with a bill, and `AwaitPayment` holds the bill
 * open until it is answered or the player goes too far. `Update` looks the player up without a
 * check, so `Release` must run before he leaves the roster.
 */
#include "server/game/fuel_stations.h"

#include "content/plan/places.h"
#include "platform/base/lists.h"
#include "server/game/wanted.h"

namespace corvadine::server {
namespace {

constexpr float percentPerSecond = 10;
constexpr float dollarsPerPercent = 2;
constexpr float pumpReachMetres = 14;
/// Whoever goes further than this with a bill open has stolen the fuel.
constexpr float forecourtMetres = 30;

}  // namespace

void FuelStations::OnArrival(const Player& player, int stationId) {
    if (!HasIndex(plan::FuelStations(), stationId) || !fleet.DrivenBy(player)) return;
    // A repeated arrival leaves an open visit and its bill as they are.
    visits.try_emplace(player.id, Visit{plan::FuelStations()[stationId].position});
}

void FuelStations::OnPayment(Player& player, int choice) {
    const auto visit = visits.find(player.id);
    if (visit == visits.end() || !visit->second.billShown) return;
    // The cast drops the cents: a bill of 45.80 takes 45 dollars.
    const bool paid = choice == FuelPayment::Pay && player.inventory.Spend(static_cast<int>(visit->second.bill));
    if (!paid) MakeWanted(roster, player, WantedFor::stealingFuel);
    visits.erase(visit);
}

void FuelStations::Release(Player& player) {
    if (visits.erase(player.id) > 0) roster.Tell(player, ServerCommand::FuelStation, FuelStationOrder::CloseBill);
}

void FuelStations::Update(float elapsedSeconds) {
    for (auto entry = visits.begin(); entry != visits.end();) {
        Player& player = *roster.Find(entry->first);
        Visit& visit = entry->second;
        const bool goesOn = visit.billShown ? AwaitPayment(player, visit) : Refuel(player, visit, elapsedSeconds);
        entry = goesOn ? std::next(entry) : visits.erase(entry);
    }
}

bool FuelStations::Refuel(Player& player, Visit& visit, float elapsedSeconds) {
    const bool pays = player.IsRobber() && !player.IsWanted();
    const float money = static_cast<float>(player.inventory.Money());
    Vehicle* vehicle = fleet.DrivenBy(player);
    const bool atPump = vehicle && Distance(vehicle->State().position, visit.pumps) < pumpReachMetres;
    // The bill is compared before this step's fuel is added, so it can pass his money by one step.
    // With 99 dollars and a bill of 98, a step of 0.1 seconds adds 1 percent for 2 dollars, and
    // the cap below turns 100 back into 99.
    if (atPump && (!pays || visit.bill < money)) {
        const float percent = std::min(percentPerSecond * elapsedSeconds, Vehicle::fullTank - vehicle->fuel);
        vehicle->AddFuel(percent);
        visit.bill += percent * dollarsPerPercent;
        if (vehicle->fuel < Vehicle::fullTank) return true;
    }

    // Whether he pays is judged afresh at each step, so a robber who is wanted by now owes
    // nothing.
    visit.bill = pays ? std::min(visit.bill, money) : 0;
    visit.billShown = visit.bill >= 1;
    const int order = visit.billShown ? FuelStationOrder::ShowBill : FuelStationOrder::StopRefuelling;
    roster.Tell(player, ServerCommand::FuelStation, order, static_cast<int>(visit.bill));
    return visit.billShown;
}

bool FuelStations::AwaitPayment(Player& player, const Visit& visit) {
    // Between 14 and 30 metres away he gets no more fuel but can still pay.
    if (Distance(player.Position(), visit.pumps) < forecourtMetres) return true;
    roster.Tell(player, ServerCommand::FuelStation, FuelStationOrder::CloseBill);
    MakeWanted(roster, player, WantedFor::stealingFuel);
    return false;
}

}  // namespace corvadine::server
