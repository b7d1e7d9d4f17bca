/*
 * Passes messages to the job objects, choosing the robber's or the cop's object of a job id by
 * team. It keeps a list of the loaded site elements, so that a job can be sent its props again,
 * and the id of the running job. When a job starts the others are made unavailable, and when it
 * ends they become available again.
 */
#include "jobs/framework/jobs_manager.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "core/singleplayer.h"
#include "jobs/framework/job_element.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace corvadine {

namespace {

int PlayerTeam() {
    return GameManager::Instance()->playerTeam;
}

}  // namespace

void JobsManager::Start() {
    ++Singleplayer::Instance()->readyToSetupPlayer;
}

void JobsManager::CreateJobs(int team) {
    for (int jobId = 0; jobId < Count(jobs); ++jobId) {
        if (Object* job = JobOf(jobId, team)) job->Send(Msg::CreateJob);
    }
}

void JobsManager::RemoveAllJobs() {
    // Goes through the table without asking for the player's team, so the jobs of both sides are
    // removed.
    for (const JobInfo& entry : jobs) {
        if (entry.copJob) entry.copJob->Send(Msg::RemoveJob);
        if (entry.robberJob) entry.robberJob->Send(Msg::RemoveJob);
    }
}

void JobsManager::OnPlayerChangeTeam() {
    if (currentJob == noJob) return;
    // JobOf goes by playerTeam at this moment, so the running job is reached only while that still
    // names its side.
    if (Object* job = JobOf(currentJob, PlayerTeam())) job->Send(Msg::ForceEndJob);
}

void JobsManager::OnJobStarted(int jobId) {
    UpdateJobsAvailability(noJob, false, jobId);
    currentJob = jobId;
}

void JobsManager::OnJobEnded() {
    currentJob = noJob;
    // No job is excepted, so the one that has just ended is told as well.
    UpdateJobsAvailability(noJob, true, noJob);
}

void JobsManager::UpdateJobsAvailability(int jobId, bool available, int ex) {
    const auto tell = [&](int id) {
        if (Object* job = JobOf(id, PlayerTeam()))
            job->Send(available ? Msg::MakeJobAvailable : Msg::MakeJobUnavailable);
    };
    // A single id is told alone, and `ex` plays no part.
    if (jobId != noJob) return tell(jobId);
    for (int id = 0; id < Count(jobs); ++id) {
        if (id != ex) tell(id);
    }
}

void JobsManager::JobElementCreated(JobElement& element) {
    // Listed before the job is looked up, so that ReloadJobElements can deliver it later even if
    // no job receives it now.
    activeJobElements.emplace_back(element);
    if (Object* job = JobOf(element.jobId, PlayerTeam())) job->Send(Msg::OnElementCreated, &element);
}

void JobsManager::JobElementUnloaded(JobElement& element) {
    RemoveFirst(activeJobElements, &element);
}

void JobsManager::ReloadJobElements(int jobId, int teamCode) {
    // Any other code must stop here, because the choice below would take it for the cops' code.
    if (teamCode != robberJobCode && teamCode != copJobCode) return;
    Object* job = JobOf(jobId, teamCode == robberJobCode ? GameManager::Robber : GameManager::Cop);
    if (!job) return;
    // Loops over a copy, so that a receiver which causes elements to be added or removed cannot
    // invalidate the iteration.
    for (JobElement* element : std::vector(activeJobElements)) {
        if (element && element->jobId == jobId) job->Send(Msg::OnElementCreated, element);
    }
}

Object* JobsManager::JobOf(int jobId, int team) const {
    // An id outside the table gives null, as does an empty entry or another team, so the callers
    // test the result.
    if (!HasIndex(jobs, jobId)) {
        LogWarning("There is no job {}", jobId);
        return nullptr;
    }
    if (team == GameManager::Robber) return jobs[jobId].robberJob;
    return team == GameManager::Cop ? jobs[jobId].copJob.get() : nullptr;
}

}  // namespace corvadine
