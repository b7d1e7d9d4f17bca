/*
 * Runs the chase of a robber: his wanted level, the area in which the police look for him and the
 * meter that measures his escape. UpdateWanted advances them every frame, while kills, robberies
 * and stolen cars raise the level through SetWantedLevel. UpdateWantedArea is the shared reset of
 * area and meter, and lastUpdated, the time of the last sighting, steers the map and the
 * shrinking. ClearWantedLevel ends the chase.
 */
#include "core/game_manager.h"
#include "core/messages.h"
#include "core/singleplayer.h"
#include "core/warnings.h"
#include "hud/map/map_ui_manager.h"
#include "hud/status/stats_ui.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/player_position.h"
#include "world/ai/actors_manager.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

// The wanted area's radius, in metres and metres a second.
constexpr float defaultWantedRange = 100;
constexpr float wantedRangeMultiplicator = 50;
constexpr float shrinkSpeed = 2;
constexpr float mapRadiusSpeed = 50;
constexpr float secondsUntilShrinking = 5;

constexpr float fullMeter = 100;
// What the escape meter loses in a second.
constexpr float firstLevelDrain = 5;
constexpr float higherLevelDrain = 3;

constexpr int killsForLevel2 = 8;
constexpr int killsForLevel3 = 25;
constexpr int patrolCarsInPeace = 2;
constexpr float trackingWarningSeconds = 15;
constexpr float trackingReminderSeconds = 120;

bool PlayerIsRobber() {
    return GameManager::Instance()->playerTeam == GameManager::Robber;
}

}  // namespace

void Singleplayer::UpdateWanted() {
    UpdateEscapeMeter();
    // The meter may have run out just now and cleared the level, and the steps below would then
    // bring a finished chase back to the map.
    if (wantedLevel == 0) return;
    UpdateMapArea();
    if (shrinkArea && Time::Now() - lastUpdated > secondsUntilShrinking) {
        // After 5 s unseen the radius loses 2 m a second, so the 100 m of level 1 are gone 50 s
        // later.
        wantedRange = std::max(wantedRange - shrinkSpeed * Time::Delta(), 0.f);
        if (wantedLevel > 1) ConsiderFBIIntervention();
    }
    UpdateWantedVisibility();
    CheckReinforcement();
}

void Singleplayer::UpdateEscapeMeter() {
    if (wantedEscape <= 0) {
        // The first frame outside only fills the meter; the drain starts with the next one.
        if (!PlayerInWantedArea()) wantedEscape = fullMeter;
    } else if (PlayerInWantedArea()) {
        wantedEscape = 0;
        StatsUI::Instance()->UpdateWantedLevel(fullMeter);
    } else {
        // Level 1 is shaken off after 20 s outside the area, a higher level after about 33 s.
        wantedEscape -= Time::Delta() * (wantedLevel == 1 ? firstLevelDrain : higherLevelDrain);
        StatsUI::Instance()->UpdateWantedLevel(wantedEscape);
        if (wantedEscape <= 0) ClearWantedLevel(true, false);
    }
}

void Singleplayer::UpdateMapArea() {
    // The circle on the map glides at 50 m a second, so it needs one second for the step from
    // level 1 to level 2.
    smoothRange = MoveTowards(smoothRange, wantedRange, mapRadiusSpeed * Time::Delta());
    if (Time::Now() - lastUpdated < sightingSeconds) {
        MapUIManager::Instance()->UpdateWantedArea(playerPosition->position(), smoothRange);
        wantedSeen = true;
    } else if (gpsTracked) {
        // Tracking counts as a fresh sighting whenever the last one is 2 s old. The area thus
        // stays full and close to him, and the 5 s before shrinking are not reached.
        UpdateWantedArea(false);
    } else {
        // In the first frame after a sighting lapses, the area is fixed where he is now. Passing
        // true matters: a renewed lastUpdated would make the map follow him again without anyone
        // seeing him.
        if (std::exchange(wantedSeen, false)) UpdateWantedArea(true);
        MapUIManager::Instance()->UpdateWantedArea(wantedArea, smoothRange);
    }
}

void Singleplayer::UpdateWantedArea(bool keepLastUpdate) {
    wantedArea = playerPosition->position();
    wantedEscape = 0;
    // Gives 100 m at level 1, 150 m at level 2 and 200 m at level 3.
    wantedRange = defaultWantedRange + wantedRangeMultiplicator * static_cast<float>(wantedLevel - 1);
    StatsUI::Instance()->UpdateWantedLevel(fullMeter);
    if (!keepLastUpdate) lastUpdated = Time::Now();
}

bool Singleplayer::PlayerInWantedArea() const {
    return InWantedArea(playerPosition->position());
}

bool Singleplayer::InWantedArea(Vec3 position) const {
    // The test is strict, so an area shrunk to 0 holds nobody, and the meter runs even for a
    // robber who stands at its centre.
    return SqrDistance(position, wantedArea) < Square(wantedRange);
}

void Singleplayer::SetWantedLevel(int level) {
    // Kills are reset only when a chase begins, so they add up across the levels.
    if (wantedLevel == 0) wantedKills = 0;
    if (PlayerIsRobber()) MapUIManager::Instance()->SetPlayerArrowColor(GameManager::Instance()->robberRed);
    // The level must be stored before UpdateWantedArea, which works out the radius from it.
    wantedLevel = level;
    UpdateWantedArea(false);
    StatsUI::Instance()->SetWantedLevel(level);
    MapUIManager::Instance()->ShowWantedArea();
    if (!robberyInProgress) shrinkArea = true;
    // Level 2 allows 3 police cars and level 3 allows 4; level 1 leaves the limit alone.
    if (level > 1) TrafficManager::Instance()->maxPoliceCars = patrolCarsInPeace + level - 1;
    if (IsInPoliceVehicle()) StartGPSTracking();
}

void Singleplayer::ClearWantedLevel(bool flash, bool atRespawn) {
    wantedLevel = 0;
    if (PlayerIsRobber()) MapUIManager::Instance()->SetPlayerArrowColor(GameManager::Instance()->robberGrey);
    StatsUI::Instance()->ClearWantedLevel(flash);
    MapUIManager::Instance()->HideWantedArea();
    lastUpdated = Time::Now();
    StopGPSTracking();
    ClearFBIIntervention(false);
    // The field is emptied before the message goes out, so a waiter registered during
    // OnWantedEscape isn't wiped. If the player is no robber, the waiter is dropped without a
    // message.
    Object* waiter = std::exchange(waitForWantedEscape, nullptr);
    if (waiter && PlayerIsRobber()) waiter->Send(Msg::OnWantedEscape, atRespawn);
    TrafficManager::Instance()->maxPoliceCars = patrolCarsInPeace;
}

void Singleplayer::SetRobberyInProgress(bool value, int level) {
    // Ending a robbery only drops this flag: the level stays, and so does shrinkArea until
    // ShrinkArea or a later SetWantedLevel turns it on.
    robberyInProgress = value;
    if (!value) return;
    SetWantedLevel(std::max(level, wantedLevel));
    // SetWantedLevel doesn't start the shrinking during a robbery, but one already under way has
    // to be stopped here.
    shrinkArea = false;
    ActorsManager::Instance()->AlertPeds(Player, Player->position(), true);
    VehicleStreamer::Instance()->AlertCopCars(Player, Player->position(), true);
}

void Singleplayer::OnPlayerKill() {
    if (!PlayerIsRobber() || wantedLevel == 0 || robberyInProgress) return;
    ++wantedKills;
    // The 8th kill of a chase brings level 2 and the 25th level 3, which is 17 more and not
    // another 25.
    if ((wantedLevel == 1 && wantedKills >= killsForLevel2) || (wantedLevel == 2 && wantedKills >= killsForLevel3))
        SetWantedLevel(wantedLevel + 1);
}

void Singleplayer::OnPlayerEnterVehicle(VehicleInfo& vehicle, bool steal) {
    if (!PlayerIsRobber()) return;
    if (wantedLevel == 0 && (vehicle.IsPoliceVehicle() || steal)) {
        // Counted on a line of its own, so that both groups are alerted whatever the first one
        // answers. The chase starts only if somebody responds.
        const int onFoot = ActorsManager::Instance()->SoftAlertCops(Player);
        if (onFoot + VehicleStreamer::Instance()->SoftAlertCopCars(Player) > 0) SetWantedLevel(1);
    }
    // Taking a police car unnoticed starts no tracking yet; SetWantedLevel does so if a chase
    // begins while he is still in it.
    if (wantedLevel > 0 && vehicle.IsPoliceVehicle()) StartGPSTracking();
}

void Singleplayer::OnPlayerExitVehicle(VehicleInfo&) {
    StopGPSTracking();
}

bool Singleplayer::IsInPoliceVehicle() const {
    return playerCharacterInfo->inVehicle && playerCharacterInfo->inVehicle->IsPoliceVehicle();
}

void Singleplayer::StartGPSTracking() {
    gpsTracked = true;
    // A reminder still pending is stopped first, otherwise two would run side by side after a rise
    // in level.
    gpsTrackedWarning.Stop();
    gpsTrackedWarning = Run(WarnOfTracking());
}

void Singleplayer::StopGPSTracking() {
    gpsTracked = false;
    gpsTrackedWarning.Stop();
}

Routine Singleplayer::WarnOfTracking() {
    ShowTrackingWarning(trackingWarningSeconds);
    co_await Seconds(trackingReminderSeconds);
    // After two minutes the vehicle is checked again: tracking ends if he has left it, otherwise
    // he is reminded this one time.
    gpsTracked = IsInPoliceVehicle();
    if (gpsTracked) ShowTrackingWarning(trackingWarningSeconds);
}

}  // namespace corvadine
