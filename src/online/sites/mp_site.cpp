/*
 * The course of a robbery that all these sites share. MPJob sends messages to the object, the
 * constructor ties them to handlers, and these do the common work with staff, dialogs and notices
 * before calling the virtual hooks in which sites differ. The entry trigger keeps MPJobs informed
 * of the site that the local player stands in. Prop changes arrive as element ids and reach
 * OnPropUpdate as a Prop.
 */
#include "online/sites/mp_site.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "core/tags.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/shop/weaps_stats_ui.h"
#include "hud/status/stats_ui.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/job_element.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_objects.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "player/character/character_info.h"

namespace corvadine {

namespace {

bool PlayerIsRobber() {
    return GameManager::Instance()->playerTeam == GameManager::Robber;
}

}  // namespace

MPSite::MPSite(const char* startHint, float startNoticeWidth)
    : startHint(startHint), startNoticeWidth(startNoticeWidth) {
    Handle(Msg::StartJob, &MPSite::StartJob);
    Handle(Msg::OnObjectiveReached, &MPSite::OnObjectiveReached);
    Handle(Msg::JobEnded, &MPSite::JobEnded);
    Handle(Msg::OnJobElementUpdate, &MPSite::OnJobElementUpdate);
}

void MPSite::Validate(Wiring& wiring) const {
    wiring.Require(jobInfo, "jobInfo");
}

void MPSite::Start() {
    // Until this has run, MPJobs finds no site under this id and drops the server's records for
    // it.
    jobInfo->Setup(transform());
}

void MPSite::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::Player)) return;
    MPJobs::Instance()->currentJobInfo = jobInfo->jobId;
    if (!PlayerIsRobber()) return;
    WeapsStatsUI::Instance()->UpdateJobInfoButton();
    WeapsStatsUI::Instance()->ShowJobInfoButton();
    OnRobberInside(true);
}

void MPSite::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tag::Player)) Leave();
}

// The team is not asked: one who left through the lobby may be a cop by the time that he spawns.
void MPSite::Leave() {
    MPJobs::Instance()->currentJobInfo = MPJobs::noJob;
    WeapsStatsUI::Instance()->HideJobInfoButton();
    OnRobberInside(false);
}

void MPSite::StartJob() {
    // The crew is counted once, at the start, and AnnounceFinish divides by this count. Someone
    // who leaves later does not raise the share of the others.
    jobInfo->startCrewCount = jobInfo->CrewCount();
    jobInfo->jobStep = JobData::UnderWay;
    // Comes before the membership test, because the staff hide for every player and not just for
    // the crew.
    HideStaff(true);
    if (!jobInfo->LocalPlayerIsMember()) return;
    DialogsUI::Instance()->HideRobberJobDialog();
    heist::NotifyStarted(startHint, startNoticeWidth);
    OnCrewStarted();
}

void MPSite::OnObjectiveReached() {
    if (jobInfo->jobStep == JobData::Finished) {
        AnnounceFinish();
    } else {
        AnnounceStep(jobInfo->jobStep);
    }
}

void MPSite::AnnounceFinish() {
    if (ShowsLootAtFinish()) {
        StatsUI::Instance()->SetHeistMoney(static_cast<int>(MPClient::Instance()->MyPlayerData().heistMoney), true);
    }
    DialogsUI::Instance()->HideRobberJobDialog();
    // Whole dollars: 100000 among 3 gives 33333. The count is still 0 on a client that has seen no
    // start, and the test then gives a share of 0 instead of dividing by zero.
    const int share = jobInfo->startCrewCount > 0 ? jobInfo->currentMoney / jobInfo->startCrewCount : 0;
    const auto dollars = static_cast<float>(share);
    heist::Notify(heist::Dollars(dollars), heist::KeepWhatYouStole(dollars), {150, 50}, 5);
}

void MPSite::JobEnded() {
    HideStaff(false);
    OnReset();
}

void MPSite::OnJobElementUpdate(int elementId) {
    // An element id outside this site's table is ignored.
    if (!HasIndex(jobInfo->jobElements, elementId)) return;
    // Two lookups: the element id gives an object id, and that gives the row with the networked
    // status.
    MpObject& row = MPObjects::Instance()->mpObjects[jobInfo->jobElements[elementId]];
    // A row with no element attached has nothing to show, so its update is passed over.
    if (row.jobElement) OnPropUpdate({elementId, row.jobElement->object(), row.status, row.IsFresh()});
}

void MPSite::HideStaff(bool hidden) {
    for (CharacterInfo* actor : jobInfo->jobActors) {
        // Actors who are not live are left as they are, both when the staff hides and when it
        // comes back.
        if (actor->IsLive()) actor->ToggleHide(hidden);
    }
}

}  // namespace corvadine
