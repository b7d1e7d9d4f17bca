/*
 * Offers a cop job on the map and takes it back, driven by the messages that the constructor
 * binds. CreateJob makes the icon and ends in MakeJobAvailable; RemoveJob goes through
 * MakeJobUnavailable, which also cleans up after a run. The flags jobCreated and jobAvailable make
 * repeated messages do nothing. Doors and props come in one by one through OnElementCreated, and
 * ResetJobElements shuts the doors again when a run begins.
 */
#include "jobs/cop/cop_job.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "core/profile/player_data.h"
#include "hud/map/map_ui_manager.h"
#include "jobs/framework/door.h"
#include "jobs/framework/job_element.h"
#include "jobs/framework/jobs_manager.h"
#include "platform/base/lists.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

/// So far from everything that the pools stream out whoever is put there.
constexpr Vec3 outOfTown{99999, 99999, 99999};

// A slot in doors stays null until its door has been announced, so null is passed over.
void ShutUnlocked(Door* door) {
    if (!door) return;
    door->FastClose();
    door->UnlockDoor();
}

/// From now on he streams out like anyone else.
void Dismiss(AICharacterController& actor) {
    // Clearing the flag first makes a second call do nothing. An actor whose object is inactive
    // goes back to the pool at once; an active one just leaves the static list and stays where he
    // is for now.
    if (!std::exchange(actor._static, false)) return;
    ActorsManager& pools = *ActorsManager::Instance();
    std::erase(pools.actorsStatic, &actor);
    if (!actor.object().IsActive()) pools.TrashActor(actor);
}

}  // namespace

CopJob::CopJob(const Terms& terms) : terms(terms), doors(terms.doorCount) {
    Handle(Msg::CreateJob, &CopJob::CreateJob);
    Handle(Msg::RemoveJob, &CopJob::RemoveJob);
    Handle(Msg::MakeJobAvailable, &CopJob::MakeJobAvailable);
    Handle(Msg::MakeJobUnavailable, &CopJob::MakeJobUnavailable);
    Handle(Msg::OnElementCreated, &CopJob::OnElementCreated);
    Handle(Msg::StartJob, &CopJob::StartJob);
    Handle(Msg::StartPressed, &CopJob::StartPressed);
    Handle(Msg::OnObjectiveReached, &CopJob::OnObjectiveReached);
    Handle(Msg::CopsSpawned, &CopJob::CopsSpawned);
    Handle(Msg::OnAIDeath, &CopJob::OnAIDeath);
    Handle(Msg::OnPlayerRespawned, &CopJob::OnPlayerRespawned);
    Handle(Msg::ForceEndJob, &CopJob::ForceEndJob);
}

void CopJob::Validate(Wiring& wiring) const {
    wiring.Require(iconSprite, "iconSprite");
    wiring.Require(beginScene, "beginScene");
    wiring.RequireAtLeast(robbersSpawns, 1, "robbersSpawns");
    wiring.Require(policeCarCheckpoint, "policeCarCheckpoint");
    wiring.Require(policeCarReturnCheckpoint, "policeCarReturnCheckpoint");
}

Color CopJob::ObjectiveColor() const {
    return GameManager::Instance()->copBlue;
}

std::string CopJob::MoneyText() const {
    return fmt::format("${}", terms.reward);
}

void CopJob::CreateJob() {
    if (std::exchange(jobCreated, true)) return;
    jobComplete = PlayerData::Instance()->GetJobStatus(GameManager::Cop, jobId);

    MapUIManager& map = *MapUIManager::Instance();
    minimapIcon = map.CreateJobIcon(position(), MapUIManager::IconType::sgJobIcon, iconSprite);
    map.UpdateJobIconInfo(minimapIcon, &object(), jobId, terms.title, MoneyText(), terms.stars, jobComplete,
                          MapUIManager::JobButton::Start);
    JobsManager::Instance()->ReloadJobElements(jobId, JobsManager::copJobCode);
    MakeJobAvailable();
}

void CopJob::RemoveJob() {
    if (!std::exchange(jobCreated, false)) return;
    // Has to come before the icon is deleted, since it hides the icon by the index that the next
    // line resets.
    MakeJobUnavailable();
    MapUIManager::Instance()->DeleteJobIcon(std::exchange(minimapIcon, noIcon));
    SendBystandersAway();
}

void CopJob::MakeJobAvailable() {
    if (!jobCreated || std::exchange(jobAvailable, true)) return;
    MapUIManager::Instance()->ShowJobIcon(minimapIcon);
    for (const auto& [bystander, spawnPoint] : staticActors) {
        bystander->transform().SetPose(spawnPoint.position, spawnPoint.rotation);
        bystander->FullCharacterReset();
        // Nobody is to appear before the player's eyes.
        bystander->inverseStream = true;
        // MakeJobUnavailable leaves bystanders in the static list, so one may still be there when
        // the job is offered again.
        AddUnique(ActorsManager::Instance()->actorsStatic, bystander);
    }
}

void CopJob::MakeJobUnavailable() {
    if (!std::exchange(jobAvailable, false)) return;
    MapUIManager::Instance()->HideJobIcon(minimapIcon);
    HandBackVehicles();
    // Each list is emptied before its actors are dismissed, so the next run starts with none of
    // them.
    for (AICharacterController* robber : std::exchange(robbers, {})) Dismiss(*robber);
    for (AICharacterController* officer : std::exchange(cops, {})) Dismiss(*officer);
    copsAlive = 0;
    startStep = StartStep::Offered;
    arrived = false;
    OnUnavailable();
}

void CopJob::HandBackVehicles() {
    VehicleStreamer& streamer = *VehicleStreamer::Instance();
    // The clean-up after a failure still needs to know which cars were the job's.
    const bool keepTrack = static_cast<bool>(clearActors);
    // LetRobbersEscape sets clearActors before it ends the job; then both pointers survive the
    // hand-back until FinishClearingActors resets them. Otherwise they are emptied here.
    if (robberCar) streamer.CacheVehicle(keepTrack ? robberCar : std::exchange(robberCar, nullptr));
    if (!policeCar) return;

    CarAIPoliceChase& chase = *policeCar->carAI->aiPoliceChase;
    chase.ClearCops();
    chase.waitToSpawnCops = nullptr;
    // Replaces policeCarCheckpoint, the target that PlayIntro gave the car.
    if (policeCar->carAI->CopOnDuty()) chase.SetTarget(policeCarReturnCheckpoint);
    streamer.CacheVehicle(keepTrack ? policeCar : std::exchange(policeCar, nullptr));
}

void CopJob::SendBystandersAway() {
    for (const ActorInfo& info : staticActors) {
        // ResetAndRespawn calls this too, so the bystanders are away during a run;
        // MakeJobAvailable puts them back at their spawn points.
        info.aiCharacterController->transform().SetPosition(outOfTown);
        std::erase(ActorsManager::Instance()->actorsStatic, info.aiCharacterController);
    }
}

void CopJob::OnElementCreated(JobElement* element) {
    // Ids from 0 up to doorCount - 1 are doors and index the list directly; with a doorCount of 4,
    // id 3 is a door and id 4 goes to the site's OnPropLoaded.
    if (!HasIndex(doors, element->elementId)) return OnPropLoaded(element->elementId, element->object());
    ShutUnlocked(doors[element->elementId] = element->object().Get<Door>());
}

void CopJob::ResetJobElements() {
    std::ranges::for_each(doors, ShutUnlocked);
    ResetProps();
}

}  // namespace corvadine
