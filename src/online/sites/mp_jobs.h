#pragma once

#include <array>

#include "net/model/ids.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class MPDeathWish;
class MPJob;
struct NetMsg_JobsUpdate;

/// The registry of the multiplayer heist sites.
class MPJobs final : public Singleton<MPJobs> {
public:
    static constexpr int MAX_CREW_MEMBERS = maxCrewMembers;
    static constexpr int noJob = -1;

    /// By site id. A slot is empty until its site has started.
    std::array<Ref<MPJob>, heistSiteCount> jobsInfo;
    /// The raids on police stations 1 and 2.
    Ref<MPDeathWish> mpDeathWishA, mpDeathWishB;
    /// The site that the local player stands in, crew or not. A cop is never in one.
    int currentJobInfo = noJob;

    /// Null for an unknown id.
    MPJob* JobInfo(int jobId) const;
    MPJob* CurrentJobInfo() const { return JobInfo(currentJobInfo); }
    /// The site whose crew a player is in, or `noJob`.
    int FindPlayerJobId(int player) const;

    /// After the local player's team is set.
    void UpdateAllJobs();
    void JobsUpdateReceived(const NetMsg_JobsUpdate& update);
    /// A spawn takes the player away without a trigger noticing, so it must say that he has left his site.
    void OnPlayerSpawned();

private:
    void Validate(Wiring& wiring) const override;
};

}  // namespace corvadine
