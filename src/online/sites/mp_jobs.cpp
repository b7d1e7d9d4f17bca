/*
 * Finds sites by id or by crew member and passes news on to them. Server records go to each site's
 * Apply, and a change of team goes to SyncWithTeam. Slots can be null, so the loops and callers
 * test for that.
 */
#include "online/sites/mp_jobs.h"

#include "hud/dialogs/dialogs_ui.h"
#include "hud/shop/weaps_stats_ui.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_death_wish.h"
#include "online/sites/mp_job.h"
#include "online/social/robber_job_dialog.h"
#include "platform/base/lists.h"

namespace corvadine {

void MPJobs::Validate(Wiring& wiring) const {
    wiring.Require(mpDeathWishA, "mpDeathWishA");
    wiring.Require(mpDeathWishB, "mpDeathWishB");
    wiring.Require(object().ChildCount() == heistSiteCount, "a child for each site");
}

MPJob* MPJobs::JobInfo(int jobId) const {
    return HasIndex(jobsInfo, jobId) ? jobsInfo[jobId].get() : nullptr;
}

int MPJobs::FindPlayerJobId(int player) const {
    for (const MPJob* site : jobsInfo) {
        if (site && site->IsMember(player)) return site->jobId;
    }
    return noJob;
}

void MPJobs::UpdateAllJobs() {
    for (MPJob* site : jobsInfo) {
        if (site) site->SyncWithTeam();
    }
}

void MPJobs::JobsUpdateReceived(const NetMsg_JobsUpdate& update) {
    for (const JobData& data : update.jobsData) {
        MPJob* site = JobInfo(data.jobId);
        // Skips a record for an unknown site, or one whose time is infinite or not a number,
        // before any of it is stored. Such a time would otherwise spread into finishTime.
        if (!site || !std::isfinite(data.secondsSinceFinish)) continue;
        site->Apply(data);
        // The button and the dialog concern the site that the player stands in, so records for
        // other sites leave them alone. They are refreshed after Apply, when the new data is in
        // place.
        if (data.jobId != currentJobInfo) continue;
        WeapsStatsUI::Instance()->UpdateJobInfoButton();
        RobberJobDialog& dialog = *DialogsUI::Instance()->robberJobDialog;
        dialog.UnfreezeButton();
        dialog.UpdateInfo();
    }
}

void MPJobs::OnPlayerSpawned() {
    // Leave clears currentJobInfo, so another spawn outside a site does nothing here.
    if (MPJob* site = CurrentJobInfo()) site->object().Get<MPSite>()->Leave();
}

}  // namespace corvadine
