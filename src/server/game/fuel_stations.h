#pragma once

#include <map>

#include "server/game/fleet.h"

namespace corvadine::server {

/// Fills the tanks of those who stop at a pump. Cops and wanted robbers pay nothing; the rest pay or steal.
class FuelStations {
public:
    FuelStations(Roster& roster, Fleet& fleet) : roster(roster), fleet(fleet) {}

    void OnArrival(const Player& player, int stationId);
    /// `choice` is a `FuelPayment`.
    void OnPayment(Player& player, int choice);
    /// Forgets the visit of one who has left the city.
    void Release(Player& player);
    void Update(float elapsedSeconds);

private:
    struct Visit {
        Vec3 pumps;
        /// Dollars.
        float bill = 0;
        bool billShown = false;
    };

    /// Each of these returns whether the visit goes on.
    bool Refuel(Player& player, Visit& visit, float elapsedSeconds);
    bool AwaitPayment(Player& player, const Visit& visit);

    Roster& roster;
    Fleet& fleet;
    /// By connection id.
    std::map<int, Visit> visits;
};

}  // namespace corvadine::server
