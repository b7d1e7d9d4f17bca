/*
 * Reads and lowers the pressure of the police in singleplayer. An escape moves the player far
 * away, with requests for new cars and people switched off meanwhile, and waits for the wanted
 * level to reach zero.
 */
#include "core/singleplayer.h"
#include "support/play.h"
#include "world/ai/actors_manager.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {

int Play::WantedLevel() {
    return Singleplayer::Instance()->PlayerWantedLevel();
}

void Play::EmptyTheStreets() {
    Singleplayer::Instance()->PauseSingleplayer();
    Singleplayer::Instance()->ResumeSingleplayer();
    TrafficManager::Instance()->maxVehicles = 0;
    ActorsManager::Instance()->maxPeds = std::numeric_limits<int>::min();
}

void Play::EscapeThePolice() {
    // The old settings are kept and merged back at the end with an or, so a request that was
    // switched on in the meantime survives.
    const bool cars = std::exchange(TrafficManager::Instance()->requestCars, false);
    const bool people = std::exchange(ActorsManager::Instance()->requestPeds, false);
    // For two seconds after he was last seen, the police still know where he is.
    constexpr int attempts = 4;
    for (int attempt = 0; attempt < attempts && WantedLevel() > 0; ++attempt) {
        // The distance is measured anew on each attempt, so if he is found after the first move,
        // he is sent to the spawn furthest from there.
        PlacePlayer(std::ranges::max(plan::RobberSpawns(), {},
                                     [](const plan::Spot& spot) { return Distance(spot.position, Here()); }));
        WaitUntil(
            "the escape", [] { return WantedLevel() == 0 || Singleplayer::Instance()->PlayerInWantedArea(); }, 40);
    }
    if (WantedLevel() > 0) Abandon("the police keep finding him");
    TrafficManager::Instance()->requestCars |= cars;
    ActorsManager::Instance()->requestPeds |= people;
}

}  // namespace corvadine
