/*
 * The robbery is a chain of steps held in `jobStep`: reaching the objective dispatches on it, and
 * each handler sets up the next stage. A threat behind the counter starts the job, the drill's
 * progress calls the first SWAT truck, and the opened safe calls the second. The same objective
 * spot serves for mounting the drill and for collecting the cash. Safe props are left to
 * `DrilledSafe`, which copes with those not loaded.
 */
#include "jobs/robber/robber_bet_center.h"

#include "core/singleplayer.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/site_elements.h"
#include "jobs/robber/police_backup.h"
#include "platform/math/random.h"

namespace corvadine {

namespace {

using namespace heist;

/// Shares of the drilling: what a second does, and what is done when the police hear of it.
constexpr float drillSpeed = 0.015f, heardAtShare = 0.1f;
// In seconds, counted from the moment each truck is called.
constexpr float firstTruckDelay = 10, secondTruckDelay = 15;
constexpr float postRadius = 5;
constexpr float collectSeconds = 60;

}  // namespace

RobberBetCenter::RobberBetCenter()
    : ShopRobbery({.maxStars = 2,
                   .wantedLevel = 2,
                   .doorCount = BetCenterElement::doorCount,
                   .allActorsStatic = true,
                   .revivesActors = false}) {
    Handle(Msg::OnObjectiveLeave, &RobberBetCenter::OnObjectiveLeave);
    Handle(Msg::OnCustomTriggerEnter, &RobberBetCenter::OnCustomTriggerEnter);
    Handle(Msg::CopsSpawned,
           [this](CarAIPoliceChase* truck) { backup::PostOfficers(*truck, swatProtectPos, postRadius); });
}

void RobberBetCenter::Validate(Wiring& wiring) const {
    ShopRobbery::Validate(wiring);
    wiring.Require(jobTrigger2, "jobTrigger2");
    wiring.Require(jobTrigger3, "jobTrigger3");
    wiring.Require(plantDrillObjective, "plantDrillObjective");
    wiring.RequireCount(swatProtectPos, squadSize, "swatProtectPos");
}

void RobberBetCenter::OnPropLoaded(int elementId, Object& prop) {
    // Element ids are shifted to the safe's own count: the drill, 3, becomes 1. The shop doors, 0
    // and 1, become negative and match no case in `Bind`.
    safe.Bind(elementId - BetCenterElement::SafeDoor, prop, jobStarted);
}

void RobberBetCenter::OnAvailable() {
    jobTrigger2->object().SetActive(true);
    jobTrigger3->object().SetActive(false);
    // The bounds are those that `MapListing` shows to the player, so the two must change together.
    cashInSafe = RandomStreamAt("cash in safe", position()).Range(10000, 30000);
}

void RobberBetCenter::OnUnavailable() {
    jobTrigger2->object().SetActive(false);
    jobTrigger3->object().SetActive(false);
}

void RobberBetCenter::OnCustomTriggerEnter(const TriggerReport& report) {
    if (!jobAvailable || !playerEntered || !IsPlayer(report.front())) return;
    // Before the start there is no need to ask which trigger it was, because `OnAvailable` has
    // left `jobTrigger3` off.
    if (!jobStarted) {
        StartJob();
        jobTrigger2->object().SetActive(false);
    } else if (TriggerOf(report) == &jobTrigger3->object()) {
        Singleplayer::Instance()->ClearDeadCopCar();
    }
}

void RobberBetCenter::OnStarted() {
    ScareClerk();
    SetObjective(*plantDrillObjective, objectiveRadius);
}

// `SwatCalled` has no case: it is entered from `OnWorkProgress` while the drill is running, not by
// reaching the objective.
void RobberBetCenter::OnObjectiveReached() {
    switch (jobStep) {
    case Mounting: MountDrill(); break;
    case Drilling: StartDrilling(); break;
    case SafeBroken: OpenSafe(); break;
    case Collecting: EmptySafe(collectSeconds, totalCashStole); break;
    case AllTaken: FinishCollecting(); break;
    }
}

// Leaving while mounting gives up the work, and leaving the cash interrupts the collecting. During
// the drilling nothing is done here, so the player may move about and fight.
void RobberBetCenter::OnObjectiveLeave() {
    if (jobStep == Mounting) AbandonWork();
    if (jobStep == Collecting) StepAwayFromCash();
}

void RobberBetCenter::StartDrilling() {
    Notify("Drill Mounted!", "Wait for the safe to break!", {150, 40}, 5);
    RunDrill(safe, drillSpeed);
    // `FinishCollecting` lets the usual patrols come again.
    backup::SendPatrols(false);
}

void RobberBetCenter::OnWorkProgress(float share) {
    // At 0.015 a second the share passes 0.1 after about 6.7 seconds of a drilling that takes some
    // 67. Moving to `SwatCalled` makes the test fail from then on, so the truck is called once.
    if (jobStep != Drilling || share <= heardAtShare) return;
    jobStep = SwatCalled;
    Run(CallSquad(Squad::Swat, firstTruckDelay, false));
}

void RobberBetCenter::OpenSafe() {
    Notify(Green("The safe is open!"), "Now you can collect the money!", {170, 38}, 6);
    Run(safe.Open());
    // The step changes before the objective is set, because reaching the objective acts on the
    // current step and the player may be standing there already.
    jobStep = Collecting;
    SetObjective(*plantDrillObjective, objectiveRadius);
    Run(CallSquad(Squad::Swat, secondTruckDelay, true));
}

void RobberBetCenter::FinishCollecting() {
    StopObjective();
    backup::SendPatrols(true);
    // Only now does the way out matter, so the trigger that hurries the next police car has been
    // off until here.
    jobTrigger3->object().SetActive(true);
    AnnounceAllTaken({190, 38});
    safe.ShowEmptied();
    jobStep = Escaping;
}

}  // namespace corvadine
