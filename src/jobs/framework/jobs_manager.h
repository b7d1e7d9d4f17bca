#pragma once

#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class JobElement;

/// The objects that carry one site's jobs. Either may be empty.
struct JobInfo {
    Ref<Object> robberJob;
    Ref<Object> copJob;
};

/// The single-player registry of jobs. It creates those of the player's team, lets one run at a time, and hands each
/// the props of its site as they stream in. It only ever sends them messages.
class JobsManager final : public Singleton<JobsManager> {
public:
    static constexpr int noJob = -1;
    /// The team codes of `ReloadJobElements`, which are not the player's team numbers.
    static constexpr int robberJobCode = 1, copJobCode = 2;

    /// By job id.
    std::vector<JobInfo> jobs;
    int currentJob = noJob;
    /// In the order they were loaded.
    std::vector<Ref<JobElement>> activeJobElements;

    /// For a player's team number: 0 robber, 1 cop.
    void CreateJobs(int team);
    void RemoveAllJobs();
    /// Ends the running job of the team that he is leaving.
    void OnPlayerChangeTeam();

    void OnJobStarted(int jobId);
    void OnJobEnded();
    /// Tells one job of the player's team or, with `noJob`, all but `ex`.
    void UpdateJobsAvailability(int jobId, bool available, int ex);

    void JobElementCreated(JobElement& element);
    void JobElementUnloaded(JobElement& element);
    /// Hands a job the props of its site that are loaded already.
    void ReloadJobElements(int jobId, int teamCode);

private:
    void Start() override;

    Object* JobOf(int jobId, int team) const;
};

}  // namespace corvadine
