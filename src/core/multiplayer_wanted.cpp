/*
 * Keeps the local wanted timer running and answers the questions about areas that it and the hit
 * rules depend on. SetWantedTime replaces the count and switches the HUD and map to match;
 * CountDownWantedTime then takes off seconds unless IsWantedTimePaused holds them. The area tests
 * read places through PositionOf, so one test serves the local player and remote ones alike.
 */
#include "core/game_manager.h"
#include "core/multiplayer.h"
#include "hud/map/map_ui_manager.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "online/sites/mp_death_wish.h"
#include "online/sites/mp_jobs.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "player/player_controller.h"
#include "player/player_position.h"

namespace corvadine {
namespace {

/// A high-risk area is on the map while the player is within this many of its radii.
constexpr float shownWithinRadii = 3;
constexpr float areaSearchSeconds = 1;

}  // namespace

void Multiplayer::SetWantedTime(int seconds) {
    wantedTime = seconds;
    const GameManager& game = *GameManager::Instance();
    MapUIManager& map = *MapUIManager::Instance();
    if (seconds > 0) {
        StatsUI::Instance()->ShowWantedTimer();
        map.SetPlayerArrowColor(game.robberRed);
        map.ShowWantedArea();
    } else {
        StatsUI::Instance()->HideWantedStats();
        // A cop's arrow colour is left alone here, as the grey belongs to robbers.
        if (game.playerTeam == GameManager::Robber) map.SetPlayerArrowColor(game.robberGrey);
        map.HideWantedArea();
    }
}

/// The last second is left for the server to take.
void Multiplayer::CountDownWantedTime() {
    if (wantedTime <= 1 || Time::Now() - lastWantedTimeUpdate < 1) return;
    // Stamped even while paused, so paused time is not owed later. One call takes at most one
    // second: after a gap of 5 s, a count of 30 becomes 29.
    lastWantedTimeUpdate = Time::Now();
    if (!IsWantedTimePaused()) --wantedTime;
    StatsUI::Instance()->UpdateWantedTimer();
}

bool Multiplayer::IsWantedTimePaused() const {
    if (GameManager::Instance()->playerTeam == GameManager::Cop) return false;

    MPClient& client = *MPClient::Instance();
    // The player data numbers vehicles from 1, so a value of 3 looks up entry 2.
    const MPVehicleInfo* vehicle = client.vehiclesList.Vehicle(client.MyPlayerData().inVehicle - 1);
    if (playerController->IsInVehicle() && vehicle && vehicle->IsPoliceVehicle()) return true;

    const auto holdsHim = [&](const HighRiskArea& area) { return area.active && area.InArea(PositionOf(localPlayer)); };
    return std::ranges::any_of(highRiskAreas, holdsHim) || InOtherArea(localPlayer, 0) || InOtherArea(localPlayer, 1);
}

int Multiplayer::CreateHighRiskArea(Vec3 position, float size) {
    highRiskAreas.push_back({position, size});
    return Count(highRiskAreas) - 1;
}

void Multiplayer::ShowNearbyHighRiskAreas() {
    if (Time::Now() - lastHighRiskSearch <= areaSearchSeconds) return;
    lastHighRiskSearch = Time::Now();
    for (HighRiskArea& area : highRiskAreas) {
        // Compares squares to avoid a root: an area of size 50 is shown within 150 m, that is,
        // below 22500. One of the two calls is made for each area on each pass, changed or not.
        if (SqrDistance(PositionOf(localPlayer), area.position) < Square(shownWithinRadii * area.size)) {
            MapUIManager::Instance()->ShowHighRiskArea(area);
        } else {
            MapUIManager::Instance()->HideHighRiskArea(area);
        }
    }
}

Vec3 Multiplayer::PositionOf(int player) const {
    return player == localPlayer ? playerPosition->position()
                                 : MPClient::Instance()->playersList.GetPlayerPosition(player);
}

bool Multiplayer::InHighRiskArea(int player) const {
    const Vec3 position = PositionOf(player);
    return std::ranges::any_of(highRiskAreas, [&](const HighRiskArea& area) { return area.InArea(position); });
}

bool Multiplayer::InOtherArea(int player, int areaId) const {
    if (areaId != 0 && areaId != 1) return false;
    const Collider& station = areaId == 0 ? *otherAreas.policeStation1 : *otherAreas.policeStation2;
    // Tests the collider's world bounding box rather than its exact shape.
    return station.WorldBounds().Contains(PositionOf(player));
}

bool Multiplayer::IsStationRaided(int areaId) const {
    const MPJobs& jobs = *MPJobs::Instance();
    // Any index but 0 means station 2 here, unlike in InOtherArea, so pass 0 or 1.
    return (areaId == 0 ? jobs.mpDeathWishA : jobs.mpDeathWishB)->InProgress();
}

}  // namespace corvadine
