/*
 * Carries a robbery through its life: created on the map, made available, started by the player's
 * entry, ended at the site and settled when the wanted level clears. Derived jobs plug in through
 * virtual hooks, while `jobCreated`, `jobAvailable` and `jobStarted` guard the transitions against
 * repeated messages. Ending and paying are separate: `EndJob` shuts the site, and `OnWantedEscape`
 * pays afterwards if `jobStarted` is still set. A robbery left with loot therefore passes through
 * `EndJob` twice, so that method and the hooks it calls must bear repetition.
 */
#include "jobs/robber/robber_job.h"

#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/status/stats_ui.h"
#include "jobs/framework/door.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/job_element.h"
#include "jobs/framework/jobs_manager.h"
#include "jobs/robber/police_backup.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "player/character/character_info.h"
#include "player/player_position.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {

namespace {

using namespace heist;

/// Out of everybody's range, so that the streaming puts an actor away.
constexpr Vec3 parkingPlace{99999, 99999, 99999};
constexpr const char* leftEmptyHanded = "You left the robbery with no money!";

void NotifyFailed(const char* reason, Vec2 size) {
    Notify(Red("Robbery Failed!"), reason, size, 7);
}

}  // namespace

// `doors` gets its full size here, because `OnElementCreated` tells doors from props by whether
// the id fits into it.
RobberJob::RobberJob(const Terms& terms) : doors(terms.doorCount), terms(terms) {
    Handle(Msg::CreateJob, &RobberJob::CreateJob);
    Handle(Msg::RemoveJob, &RobberJob::RemoveJob);
    Handle(Msg::MakeJobAvailable, &RobberJob::MakeJobAvailable);
    Handle(Msg::MakeJobUnavailable, &RobberJob::MakeJobUnavailable);
    Handle(Msg::ForceEndJob, &RobberJob::ForceEndJob);
    Handle(Msg::OnElementCreated, &RobberJob::OnElementCreated);
    // The pointer names a virtual method, so the message reaches the derived job's override.
    Handle(Msg::OnObjectiveReached, &RobberJob::OnObjectiveReached);
    Handle(Msg::OnWantedEscape, &RobberJob::OnWantedEscape);
}

void RobberJob::Validate(Wiring& wiring) const {
    wiring.Require(iconSprite, "iconSprite");
    wiring.Require(jobTrigger, "jobTrigger");
}

void RobberJob::OnCreate() {
    for (ActorInfo& actor : jobActors) {
        // Must happen before the actors are first parked, or `PostActors` would send them back to
        // the parking place.
        actor.spawnPoint = actor.aiCharacterController->position();
        actor.spawnRotation = actor.aiCharacterController->transform().EulerAngles();
    }
}

Object* RobberJob::Player() {
    return GameManager::Instance()->Player;
}

bool RobberJob::PlayerIsAlive() {
    return GameManager::Instance()->playerCharacterInfo->IsAlive();
}

void RobberJob::CreateJob() {
    if (jobCreated) return;
    jobCreated = true;
    jobComplete = PlayerData::Instance()->GetJobStatus(GameManager::Robber, jobId);

    MapUIManager& map = *MapUIManager::Instance();
    const Listing listing = MapListing();
    minimapIcon = map.CreateJobIcon(position(), MapUIManager::IconType::sgJobIcon, iconSprite);
    map.UpdateJobIconInfo(minimapIcon, &object(), jobId, listing.title, listing.money, terms.maxStars, jobComplete,
                          MapUIManager::JobButton::AddMarker);

    // `jobCreated` is already set while `jobAvailable` is not, so a door that loads at this point
    // is locked, and `MakeJobAvailable` unlocks it.
    JobsManager::Instance()->ReloadJobElements(jobId, JobsManager::robberJobCode);
    MakeJobAvailable();
}

void RobberJob::RemoveJob() {
    if (!jobCreated) return;
    // Cleared before `MakeJobUnavailable`, so that `ShutDoor` closes the doors without locking
    // them.
    jobCreated = false;
    MapUIManager::Instance()->DeleteJobIcon(std::exchange(minimapIcon, noIcon));
    OnRemoved();
    MakeJobUnavailable();
}

void RobberJob::MakeJobAvailable() {
    if (jobAvailable) return;
    jobAvailable = true;
    jobStarted = false;
    jobStep = 0;
    // Wipes loot that has not been paid yet, so a job must not become available again before its
    // pay-out.
    totalCashStole = 0;
    waitsForTool = false;
    PostActors();
    jobTrigger->SetEnabled(true);
    for (Door* door : doors) {
        if (door) door->UnlockDoor();
    }
    // The derived job sets its loot and triggers first, and its props are reset afterwards.
    OnAvailable();
    ResetProps();
}

void RobberJob::PostActors() {
    for (const ActorInfo& info : jobActors) {
        AICharacterController& actor = *info.aiCharacterController;
        actor.transform().SetPose(info.spawnPoint, Quat::Euler(info.spawnRotation));
        actor.FullCharacterReset();
        if (terms.revivesActors) actor.Respawned();
        // Actor 0 is listed for every job, the others if the terms ask for it. `AddUnique` matters
        // because `MakeJobUnavailable` removes a single entry, and a duplicate would stay behind.
        if (terms.allActorsStatic || &actor == &Actor(0)) AddUnique(ActorsManager::Instance()->actorsStatic, &actor);
    }
}

void RobberJob::MakeJobUnavailable() {
    // Makes the second `EndJob` of a robbery harmless to actors, doors and props.
    if (!jobAvailable) return;
    jobAvailable = false;
    for (const ActorInfo& actor : jobActors) {
        actor.aiCharacterController->transform().SetPosition(parkingPlace);
        RemoveFirst(ActorsManager::Instance()->actorsStatic, actor.aiCharacterController);
    }
    jobTrigger->SetEnabled(false);
    for (Door* door : doors) {
        if (door) ShutDoor(*door);
    }
    OnUnavailable();
    ResetProps();
}

void RobberJob::OnElementCreated(JobElement* element) {
    if (!HasIndex(doors, element->elementId)) return OnPropLoaded(element->elementId, element->object());
    Door* door = doors[element->elementId] = element->object().Get<Door>();
    // A door that streams in late has missed the shutting in `MakeJobUnavailable`, so it is caught
    // up here. The pointer is null if the object carries no `Door`.
    if (door && !jobAvailable) ShutDoor(*door);
}

// A job that does not exist for the player's team must not lock him out: the raids have no cop job to unlock.
void RobberJob::ShutDoor(Door& door) const {
    door.FastClose();
    if (jobCreated) door.LockDoor();
}

void RobberJob::OnTriggerEnter(Collider& other) {
    if (jobAvailable && !jobStarted && IsPlayer(&other.object())) StartJob();
}

void RobberJob::StartJob() {
    jobStarted = true;
    // Set before `OnStarted`, since derived jobs count their steps on from it.
    jobStep = firstStep;
    Singleplayer::Instance()->SetRobberyInProgress(true, terms.wantedLevel);
    Singleplayer::Instance()->WaitForWantedEscape(&object());
    // Comes before `CheckPlayer`, so that `EachSecond` finds the counters of this run and not
    // those of the last.
    OnStarted();
    Run(CheckPlayer());
    JobsManager::Instance()->OnJobStarted(jobId);
}

// A death does not end the job here: the respawn does, by clearing the wanted level.
Routine RobberJob::CheckPlayer() {
    while (PlayerIsAlive()) {
        // Compares squares and so needs no root: a radius of 60 is left once the squared distance
        // exceeds 3600.
        if (SqrDistance(PlayerPosition::Instance()->GetPlayerPosition(), position()) > Square(terms.leaveRadius)) {
            LeaveSite();
            break;
        }
        // While a tool is missing the present step is tried again each second, so buying it is
        // noticed without stepping out and back in.
        if (waitsForTool) OnObjectiveReached();
        EachSecond();
        co_await Seconds(1);
    }
}

void RobberJob::LeaveSite() {
    if (totalCashStole > 0) {
        Notify(Green("Escape the police!"), KeepWhatYouStole(totalCashStole), terms.escapeNoticeSize, 5);
        OnLeftWithLoot();
    } else {
        NotifyFailed(leftEmptyHanded, terms.emptyNoticeSize);
        // Without loot there is nothing to settle, so the later `OnWantedEscape` merely reports
        // the end. With loot the flag stays set and leads to `PayOut`.
        jobStarted = false;
    }
    EndJob();
}

void RobberJob::EndJob() {
    // Goes first, so that no drill, drawer or cash timer is still at work when
    // `MakeJobUnavailable` resets the props.
    StopAllRoutines();
    GameManager::Instance()->StopObjective();
    Singleplayer::Instance()->SetRobberyInProgress(false, 0);
    Singleplayer::Instance()->ShrinkArea(true);
    if (terms.resumesReinforcement) backup::SendPatrols(true);
    ObjectivesUI::Instance()->HideCashLoading();
    ObjectivesUI::Instance()->HideBasicLoading();
    MakeJobUnavailable();
    OnEnded();
}

void RobberJob::ForceEndJob() {
    EndJob();
    // Drops the wait for the escape, so nothing is paid, and the end has to be reported here
    // because no escape will do it.
    Singleplayer::Instance()->WaitForWantedEscape(nullptr);
    StatsUI::Instance()->ClearHeistMoney();
    JobsManager::Instance()->OnJobEnded();
}

void RobberJob::OnWantedEscape(bool byDeath) {
    // Also reached when the police are shaken off inside the range, in which case the site is
    // still open and `EndJob` closes it now. Death forfeits the loot even after leaving.
    if (jobStarted) {
        if (byDeath) {
            NotifyFailed("You died during the robbery!", {170, 40});
        } else if (totalCashStole > 0) {
            PayOut();
        } else {
            NotifyFailed(leftEmptyHanded, {200, 40});
        }
        EndJob();
        StatsUI::Instance()->ClearHeistMoney();
    }
    // Reported even if `jobStarted` is clear, as after leaving with nothing. It comes last, when
    // the loot has been settled.
    JobsManager::Instance()->OnJobEnded();
}

void RobberJob::PayOut() {
    // Cuts off the fraction that collecting over time leaves: 1234.9 pays 1234.
    const int dollars = static_cast<int>(totalCashStole);
    const int stars = StarsEarned();
    PlayerData::Instance()->GivePlayerMoney(dollars);
    // A worse repeat still pays its money but keeps the old record: 2 stars after an earlier 3
    // change nothing.
    if (stars > jobComplete) {
        jobComplete = stars;
        PlayerData::Instance()->SetJobComplete(GameManager::Robber, jobId, stars);
        MapUIManager::Instance()->UpdateJobIconInfo(minimapIcon, stars);
    }
    const std::string verdict = stars == terms.maxStars
                                    ? "Everything went smoothly! You robbed them of everything!"
                                    : fmt::format("{} You rushed and left {} behind!", Red("<b>x</b>"), terms.lootName);
    ObjectivesUI::Instance()->ShowJobComplete(GameManager::Robber, {270, 105}, Green("Robbery Complete!"),
                                              "You are richer!", stars, terms.maxStars, verdict, dollars, 0);
}

int RobberJob::StarsEarned() const {
    if (TookAllCash()) return 3;
    // With 50000 in the safe, 25000 earns 2 stars and 24999 earns 1. A job with a maximum other
    // than 3 has to override this, as `PayOut` compares the result with `maxStars`.
    return totalCashStole >= static_cast<float>(cashInSafe) / 2 ? 2 : 1;
}

}  // namespace corvadine
