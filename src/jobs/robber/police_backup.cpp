/*
 * Robberies reach the police through these stateless helpers, which pass orders on to the actor,
 * vehicle and traffic managers. Some of them leave a switch set in a manager, so a robbery that
 * turns patrols or traffic off has to turn them on again with the matching call.
 */
#include "jobs/robber/police_backup.h"

#include "core/game_manager.h"
#include "core/singleplayer.h"
#include "platform/base/lists.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine::backup {

namespace {

/// Indexes into the streamer's live vehicles.
std::vector<int> IdlePatrolCars() {
    // The indexes hold only while the streamer's list is unchanged, so callers use them at once
    // and do not store them.
    std::vector<int> idle;
    const auto& spawned = VehicleStreamer::Instance()->spawnedVehicles;
    for (int i = 0; i < Count(spawned); ++i) {
        const CarAI* driver = spawned[i].vehicleInfo->carAI;
        if (driver && driver->IsIdlePatrolCar()) idle.push_back(i);
    }
    return idle;
}

}  // namespace

AIAggressive& SpawnOfficer(Force force, const Object& spawn, int weapon) {
    // The three spawners share one signature, so the force only selects a member pointer and the
    // call below is common to all.
    const auto from = force == Force::Swat  ? &ActorsManager::SpawnSwat
                      : force == Force::Fbi ? &ActorsManager::SpawnFBI
                                            : &ActorsManager::SpawnStreetCop;
    CharacterInfo* robber = GameManager::Instance()->playerCharacterInfo;
    const Vec3 facing = spawn.transform().EulerAngles();
    return *(ActorsManager::Instance()->*from)(spawn.position(), facing, robber, weapon, false)->GetAggressiveAI();
}

void PostOfficers(const CarAIPoliceChase& car, std::span<const Ref<Object>> posts, float radius, bool aggressive) {
    for (int i = 0; i < Count(car.cops); ++i) {
        AIAggressive& officer = *car.cops[i]->GetAggressiveAI();
        if (aggressive) officer.increasedAggressivity = true;
        // With four officers and two posts, officers 0 and 1 get an area and the others are given
        // none. The added aggressivity does not depend on having a post.
        if (HasIndex(posts, i)) officer.SetProtectedArea(posts[i]->position(), radius, true);
    }
}

void SendPatrols(bool send) {
    Singleplayer::Instance()->sendReinforcement = send;
}

void ClearTheStreets(Object& job, int idleCars) {
    // This stays off until `ResumeTraffic`, so the job must handle the message that the player has
    // come out.
    TrafficManager::Instance()->requestCars = false;
    std::vector<int> idle = IdlePatrolCars();
    // The smaller number is needed because `resize` would pad a short list with zeros, and index 0
    // names a real vehicle. With a limit of 2, five idle cars give two and one gives one.
    idle.resize(std::min(idleCars, Count(idle)));
    VehicleStreamer::Instance()->ForceUnstream(idle);
    GameManager::Instance()->waitForInteriorExit = job;
}

void ResumeTraffic() {
    TrafficManager::Instance()->requestCars = true;
}

void ReleaseIdleCars() {
    for (const int index : IdlePatrolCars()) {
        VehicleStreamer::Instance()->spawnedVehicles[index].vehicleInfo->LeaveTraffic();
    }
}

}  // namespace corvadine::backup
