/*
 * Searches for the robber through the eyes of the police, and decides when a fresh patrol or the
 * FBI is due. UpdateWanted calls the checks every frame, and timers hold back their costly parts.
 * A sighting recentres the wanted area and restarts the FBI's waiting time, so the FBI comes into
 * play when the ordinary police have lost him.
 */
#include "core/layers.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "hud/map/map_ui_manager.h"
#include "platform/physics/casts.h"
#include "platform/scene/time.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "world/ai/actors_manager.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

constexpr float wantedVisibilitySearchDistance = 100;
/// Above this many metres nothing hides the robber.
constexpr float skylineHeight = 20;
constexpr LayerMask wantedSearchLayers = MaskOf(Layer::Default, Layer::PlayerPosition);

// Seconds.
constexpr float reinforcementCheckInterval = 45;
constexpr float fbiRequestInterval = 15;
constexpr float fbiRestSeconds = 120;

bool Sees(const Object* cop, Vec3 robber) {
    // Squares are compared to save a root, so the 100 m limit is tested as 10,000 square metres. A
    // null cop sees nothing, which lets callers pass on an empty lookup.
    if (!cop || SqrDistance(cop->position(), robber) >= Square(wantedVisibilitySearchDistance)) return false;
    if (robber.y > skylineHeight) return true;
    // Both ends are raised, so the line doesn't run along the ground. The cop sees the robber if
    // the line's hit is the robber's own PlayerPosition; a line that hits nothing counts as no
    // sighting.
    const std::optional<CastHit> hit = CastLine(cop->position() + Vec3::up, robber + Vec3::up, wantedSearchLayers);
    return hit && hit->HasTag(Tag::PlayerPosition);
}

Object* WitnessOnFoot(Vec3 robber) {
    using enum ActorsManager::Loaded;
    const ActorsManager& actors = *ActorsManager::Instance();
    for (const auto& [list, count] :
         {std::pair{Peds, actors.LoadedPedsCount()}, {Actors, actors.LoadedActorsCount()}}) {
        for (int i = 0; i < count; ++i) {
            if (Object* cop = actors.GetOnDutyCop(i, list); Sees(cop, robber)) return cop;
        }
    }
    return nullptr;
}

Object* WitnessInCar(Vec3 robber) {
    const VehicleStreamer& vehicles = *VehicleStreamer::Instance();
    for (int i = 0; i < vehicles.LoadedVehiclesCount(); ++i) {
        if (Object* car = vehicles.GetOnDutyCop(i); Sees(car, robber)) return car;
    }
    return nullptr;
}

}  // namespace

void Singleplayer::UpdateWantedVisibility() {
    // The search with its line casts waits until more than 2 s have passed since the last one,
    // whether or not that one found him.
    if (Time::Now() - lastWantedVisibilitySearch <= sightingSeconds) return;
    lastWantedVisibilitySearch = Time::Now();
    VehicleStreamer::Instance()->AlertCopCars();

    const Object* witness = FindCopWhoSeesPlayer();
    if (!witness) return;
    // This must read lastUpdated before UpdateWantedArea renews it. No icon appears if something
    // else, such as a raised level or GPS tracking, has renewed it within the last 2 s.
    if (Time::Now() - lastUpdated > sightingSeconds) MapUIManager::Instance()->ShowSpottedIcon(witness->position());
    UpdateWantedArea(false);
    fbiLastRequested = Time::Now();
}

Object* Singleplayer::FindCopWhoSeesPlayer() const {
    const Vec3 robber = playerPosition->position();
    const bool driving = playerController->IsInVehicle();
    // Driving changes only the order of the search; both groups are tried before the answer is
    // null.
    if (Object* witness = driving ? WitnessInCar(robber) : WitnessOnFoot(robber)) return witness;
    return driving ? WitnessOnFoot(robber) : WitnessInCar(robber);
}

void Singleplayer::CheckReinforcement() {
    if (!sendReinforcement || Time::Now() - lastReinforcementCheck <= reinforcementCheckInterval) return;
    lastReinforcementCheck = Time::Now();

    // With two active police vehicles and both idle, the first is let go. With one of them still
    // busy, nobody is.
    std::vector<VehicleInfo*> idle;
    for (const VehicleStreamer::VehicleData& entry : VehicleStreamer::Instance()->spawnedVehicles) {
        if (entry.vehicleInfo->carAI && entry.vehicleInfo->carAI->IsIdlePatrolCar()) idle.push_back(entry.vehicleInfo);
    }
    // When no patrol has found him, one stops being counted, which makes room for a fresh one.
    if (!idle.empty() && std::ssize(idle) == TrafficManager::Instance()->activePoliceVehicles) idle[0]->LeaveTraffic();
}

void Singleplayer::ConsiderFBIIntervention() {
    const float now = Time::Now();
    // Both waits must be over: 15 s since the last sighting, request or clearing, and 120 s since
    // the FBI last came or was sent to rest.
    if (now - fbiLastRequested <= fbiRequestInterval || now - fbiCooldown <= fbiRestSeconds) return;
    if (!PlayerInWantedArea() || playerController->IsInVehicle() || VehicleStreamer::Instance()->CopsOnDuty() > 0)
        return;
    // Noted before the request, so that a car which can't be had is asked for again after 15 s and
    // not in every frame.
    fbiLastRequested = now;
    if (fbiIntervention) return;
    fbiIntervention = TrafficManager::Instance()->RequestFBICar(Player);
    if (fbiIntervention) fbiCooldown = now;
}

void Singleplayer::ClearFBIIntervention(bool cooldown) {
    fbiLastRequested = Time::Now();
    // The rest period starts only if a car was really out. ClearWantedLevel passes false, so the
    // end of a chase leaves that period as it was.
    if (fbiIntervention && cooldown) fbiCooldown = Time::Now();
    fbiIntervention = nullptr;
}

}  // namespace corvadine
