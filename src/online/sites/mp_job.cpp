/*
 * Keeps the client's record of a site in step with the server. Setup has to run first, because it
 * enters the site in MPJobs, where server records are matched to it, and creates its icons. Apply
 * then stores each record and, from the old and new steps, sends StartJob, OnObjectiveReached or
 * JobEnded to the site's own object. SyncWithTeam picks the icon and the trigger state for the
 * local player's team.
 */
#include "online/sites/mp_job.h"

#include "core/game_manager.h"
#include "core/messages.h"
#include "core/multiplayer.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/map/map_ui_manager.h"
#include "net/client/mp_client.h"
#include "net/model/object_table.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_jobs.h"
#include "online/social/robber_job_dialog.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"

namespace corvadine {

void MPJob::Validate(Wiring& wiring) const {
    wiring.Require(jobId >= 0 && jobId < heistSiteCount, "jobId");
    wiring.Require(mainTrigger, "mainTrigger");
}

void MPJob::Setup(const Transform& place) {
    MPJobs::Instance()->jobsInfo[jobId] = this;
    jobElements = SiteObjectIds(jobId);
    if (highRiskArea) {
        // An x scale of 30 gives a radius of 15.
        const float radius = highRiskArea->transform().LocalScale().x / 2;
        highRiskAreaId = Multiplayer::Instance()->CreateHighRiskArea(highRiskArea->position(), radius);
    }
    const auto createIcon = [&](const SpritePtr& sprite) {
        if (!sprite) return noId;
        return MapUIManager::Instance()->CreateJobIcon(place.Position(), MapUIManager::IconType::mpJobIcon, sprite);
    };
    robbersIconId = createIcon(robbersIconSprite);
    copsIconId = createIcon(copsIconSprite);
    // Neither team's icon shows until SyncWithTeam picks one.
    HideIcons();
    for (CharacterInfo* actor : jobActors) actor->mpJobId = jobId;
}

bool MPJob::IsMember(int player) const {
    // Free crew places hold 0, so a search alone would report id 0 as a member of any crew that is
    // not full.
    return IsPlayerId(player) && Contains(crew, player);
}

bool MPJob::LocalPlayerIsMember() const {
    return IsMember(MPClient::Instance()->myPlayerId);
}

int MPJob::CrewCount() const {
    return static_cast<int>(std::ranges::count_if(crew, [](int player) { return player != 0; }));
}

void MPJob::DeserializeJobData(const JobData& data) {
    currentMoney = data.currentMoney;
    jobStep = data.jobStep;
    // Turns the server's elapsed time into a moment on this client's clock: at engine time 100, a
    // finish 12 seconds ago becomes 88. The two clocks therefore need not agree.
    finishTime = jobStep == JobData::Finished ? Time::Now() - data.secondsSinceFinish : 0;
    crew = data.crew;
}

void MPJob::Apply(const JobData& data) {
    // Has to be read before DeserializeJobData overwrites jobStep, or the change of step could not
    // be seen.
    const bool wasFinished = jobStep == JobData::Finished;
    const bool isFinished = data.jobStep == JobData::Finished;
    DeserializeJobData(data);
    // Only the change from Finished to Idle resets the site. An Idle record after another step
    // updates the stored data and sends nothing.
    if (wasFinished && data.jobStep == JobData::Idle) {
        object().Send(Msg::JobEnded);
        FlashCopsIcon(false);
    } else if (data.jobStep == JobData::Gathering) {
        // Every Gathering record restarts the countdown at the full startTime.
        startTimer = Time::Now() + static_cast<float>(startTime);
        stolenMoney = 0;
    } else if (data.jobStep == JobData::Started) {
        object().Send(Msg::StartJob);
        FlashCopsIcon(true);
    } else if (data.jobStep >= JobData::UnderWay) {
        // A repeated Finished record is not passed on, so the crew sees its share once. Players
        // outside the crew get no message here, but their cops icon is still updated.
        if (LocalPlayerIsMember() && !(wasFinished && isFinished)) object().Send(Msg::OnObjectiveReached);
        FlashCopsIcon(!isFinished);
    }
}

void MPJob::SyncWithTeam() {
    HideIcons();
    const bool isRobber = GameManager::Instance()->playerTeam == GameManager::Robber;
    if (const int icon = isRobber ? robbersIconId : copsIconId; icon != noId)
        MapUIManager::Instance()->ShowJobIcon(icon);
    mainTrigger->SetEnabled(isRobber);
}

void MPJob::ShowJobInfoDialog() {
    DialogsUI::Instance()->robberJobDialog->UpdateInfo();
    DialogsUI::Instance()->ShowRobberJobDialog();
}

void MPJob::FlashCopsIcon(bool flashing) const {
    if (copsIconId == noId) return;
    if (flashing) {
        MapUIManager::Instance()->AnimateJobIcon(copsIconId, Color::red);
    } else {
        MapUIManager::Instance()->StopJobIconAnimation(copsIconId);
    }
}

void MPJob::HideIcons() const {
    for (const int icon : {robbersIconId, copsIconId}) {
        if (icon != noId) MapUIManager::Instance()->HideJobIcon(icon);
    }
}

}  // namespace corvadine
