/*
 * Runs a cop job from the arrival at the site to its end. OnObjectiveReached stops the travel
 * countdown and starts CheckPlayer, which looks once a second whether to call Win or
 * LetRobbersEscape; a killed player ends the run through OnPlayerRespawned instead. These paths
 * finish in EndJob, which hands back the cars, robbers and officers. After an escape ClearActors
 * goes on for a while beyond EndJob, with the pools' streaming distance replaced, until
 * FinishClearingActors restores it.
 */
#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/shop/weaps_stats_ui.h"
#include "jobs/cop/cop_job.h"
#include "jobs/cop/job_begin_scene.h"
#include "jobs/framework/jobs_manager.h"
#include "platform/base/lists.h"
#include "player/character/character_info.h"
#include "player/player_position.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr float postRadius = 3;
/// Further than this from the site, the player has left the fight.
constexpr float leash = 150;
constexpr int clearingFrames = 60;
/// Beyond every streaming distance and far from the map.
constexpr Vec3 farFromTheCity{1555, 1555, 1555};

constexpr const char* missionFailed = "<color=red>Mission Failed!</color>";
constexpr float noticeSeconds = 7;

std::string InCopBlue(std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", ToHex(GameManager::Instance()->copBlue), text);
}

// SpawnRobber pairs a new robber with the officers present, and CopsSpawned pairs a new officer
// with the robbers present, so the two sides become enemies whichever appears first.
void MakeEnemies(const AICharacterController& robber, const AICharacterController& officer) {
    robber.aiAggressive->AddTarget(&officer.object());
    officer.aiAggressive->AddTarget(&robber.object());
}

void HideDirections() {
    GameManager::Instance()->StopObjective();
    ObjectivesUI::Instance()->HideObjectiveTimer();
    MapUIManager::Instance()->HideObjective();
}

}  // namespace

// The point must be an index into robbersSpawns.
void CopJob::SpawnRobber(int point, const RobberOrders& orders) {
    const Pose post = robbersSpawns[point];
    ActorsManager& pools = *ActorsManager::Instance();
    AICharacterController& robber =
        *pools.CreateRobber(static_cast<int>(terms.robberType), post.position, post.rotation.EulerAngles());
    robbers.emplace_back(robber);
    pools.actorsStatic.emplace_back(robber);
    robber.MakeAggressive(GameManager::Instance()->Player, orders.weapon, true);

    AIAggressive& brain = *robber.aiAggressive;
    brain.SetProtectedArea(post.position, orders.protectRadius, true);
    if (orders.shootingDistance) brain.SetShootingDistance(*orders.shootingDistance);
    brain.increasedAggressivity = true;
    for (const AICharacterController* officer : cops) MakeEnemies(robber, *officer);
}

void CopJob::CopsSpawned(CarAIPoliceChase* car) {
    for (int number = 0; number < Count(car->cops); ++number) {
        AICharacterController& officer = *cops.emplace_back(car->cops[number]);
        AIAggressive& brain = *officer.aiAggressive;
        // Officers beyond the last post get no area to hold here.
        if (HasIndex(copCheckpoints, number)) brain.SetProtectedArea(copCheckpoints[number], postRadius, true);
        for (const AICharacterController* robber : robbers) MakeEnemies(*robber, officer);
        brain.announceAIDeath = object();
        brain.increasedAggressivity = true;
        if (terms.copHealth) officer.characterInfo->SetHealth(*terms.copHealth);
        EquipOfficer(officer, number);
        ++copsAlive;
        Singleplayer::Instance()->controlledCops.emplace_back(officer);
    }
    WeapsStatsUI::Instance()->UpdateWeapsStats();
}

void CopJob::OnAIDeath() {
    // CopsSpawned counts the officers up; the display is refreshed once the last of them is gone.
    if (--copsAlive <= 0) WeapsStatsUI::Instance()->UpdateWeapsStats();
}

void CopJob::OnObjectiveReached() {
    if (startStep != StartStep::UnderWay || std::exchange(arrived, true)) return;
    // Otherwise the countdown would run out during the fight and call LetRobbersEscape.
    jobTimerCountdown.Stop();
    HideDirections();
    ObjectivesUI::Instance()->ShowNotification(InCopBlue("Shoot to kill!"), terms.arrival.info, terms.arrival.size,
                                               noticeSeconds);
    WeapsStatsUI::Instance()->UpdateWeapsStats();
    OnArrival();
    checkPlayerTimer = Run(CheckPlayer());
}

Routine CopJob::CheckPlayer() {
    const auto isAlive = [](const AICharacterController* robber) { return robber->characterInfo->IsAlive(); };
    // His death is dealt with once he has respawned.
    while (GameManager::Instance()->playerCharacterInfo->IsAlive()) {
        // Squares are compared, 150 metres as 22500, which spares a root. Distance is tested
        // before the robbers, so a player beyond the leash loses even if the last robber has just
        // died.
        if (SqrDistance(PlayerPosition::Instance()->position(), position()) > Square(leash))
            co_return LetRobbersEscape(terms.tooFar);
        // Also true when no robber was spawned at all.
        if (std::ranges::none_of(robbers, isAlive)) co_return Win();
        co_await Seconds(1);
    }
}

void CopJob::Win() {
    PlayerData& profile = *PlayerData::Instance();
    profile.GivePlayerMoney(terms.reward);
    // The reward is paid for every win, but the stars are saved only when they were fewer: a job
    // that already holds all its stars isn't saved again.
    if (jobComplete < terms.stars) {
        jobComplete = terms.stars;
        profile.SetJobComplete(GameManager::Cop, jobId, jobComplete);
        MapUIManager::Instance()->UpdateJobIconInfo(minimapIcon, jobComplete);
    }
    ObjectivesUI::Instance()->ShowJobComplete(GameManager::Cop, terms.win.size, InCopBlue("Mission Complete!"),
                                              terms.win.info, terms.stars, terms.stars,
                                              "You worked perfectly with your team!", terms.reward, 0);
    EndJob();
}

void CopJob::LetRobbersEscape(const Notice& notice) {
    ObjectivesUI::Instance()->ShowNotification(missionFailed, notice.info, notice.size, noticeSeconds);
    // Must come before EndJob: HandBackVehicles looks at clearActors to decide whether to keep the
    // two car pointers that ClearActors needs.
    clearActors = Run(ClearActors());
    EndJob();
}

void CopJob::OnPlayerRespawned() {
    ObjectivesUI::Instance()->ShowNotification(missionFailed, "You were killed and the robbers escaped!", {210, 38}, 8);
    EndJob();
}

Routine CopJob::ClearActors() {
    usualStreamDistance =
        std::exchange(ActorsManager::Instance()->actorsStreamDistance, ActorsManager::sweepingStreamDistance);
    // About a second at 60 frames a second.
    for (int frame = 0; frame < clearingFrames; ++frame) co_await NextFrame();
    // The escaped robbers, and officers still on the chase, drive out of the player's world.
    for (const VehicleInfo* car : {robberCar.get(), policeCar.get()}) {
        const CharacterInfo* driver = car ? car->GetDriver() : nullptr;
        if (driver && !driver->isPlayer) car->transform().SetPosition(farFromTheCity);
    }
    FinishClearingActors();
}

void CopJob::FinishClearingActors() {
    // Reached from the end of ClearActors, from the start of the next run and from ForceEndJob;
    // without a clean-up under way there is no saved distance to restore.
    if (!clearActors) return;
    clearActors.Stop();
    ActorsManager::Instance()->actorsStreamDistance = *std::exchange(usualStreamDistance, std::nullopt);
    robberCar = policeCar = nullptr;
}

// Reverses the reinforcement stop of PlaceVehicles, the respawn waiter of Go and the pedestrian
// limits of ResetAndRespawn, whatever stage the run has reached.
void CopJob::EndJob() {
    HideDirections();
    Singleplayer::Instance()->sendReinforcement = true;
    GameManager::Instance()->WaitForPlayerRespawn(nullptr);
    Singleplayer::Instance()->ClearControlledCops();
    ActorsManager::Instance()->UnrestrictPeds();
    MakeJobUnavailable();
    checkPlayerTimer.Stop();
    jobTimerCountdown.Stop();
    JobsManager::Instance()->OnJobEnded();
}

void CopJob::ForceEndJob() {
    beginScene->EndScene();
    EndJob();
    // Stopping ClearActors alone would leave the sweeping distance in force. StopAllRoutines then
    // ends the waits that have no handle of their own, such as WaitForRespawn and WaitForTitle.
    FinishClearingActors();
    StopAllRoutines();
}

}  // namespace corvadine
