/*
 * The robbery goes from hacking one console to copying from another, with `jobStep` deciding what
 * reaching or leaving the servers room means. Hacking uses an objective inside the room, while
 * copying is tied to the room's trigger and pauses whenever the player steps out. Granted access
 * brings the first FBI car and two agents, and finished copying brings two more agents and a last
 * car. The consoles stream in and out, so they are touched only through helpers that test for
 * them.
 */
#include "jobs/robber/robber_blue_corp.h"

#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/console_copying.h"
#include "jobs/framework/console_hacking.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/site_elements.h"
#include "jobs/robber/police_backup.h"
#include "world/ai/ai_aggressive.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {

namespace {

using namespace heist;

// `MapListing` quotes the same sum.
constexpr int dataValue = 30000;
/// The share of the hacking that a second does.
constexpr float hackingSpeed = 0.08f;
constexpr float copySeconds = 120;
constexpr float objectiveRadius = 1;
constexpr float firstCarDelay = 5;

/// In metres, for the agents who come on foot and for those of the last car.
constexpr float postRadius = 5, carPostRadius = 20;

}  // namespace

RobberBlueCorp::RobberBlueCorp()
    : RobberJob({.maxStars = 3, .wantedLevel = 3, .doorCount = BlueCorpElement::doorCount}) {
    Handle(Msg::OnObjectiveLeave, &RobberBlueCorp::OnObjectiveLeave);
    Handle(Msg::OnCustomTriggerEnter, &RobberBlueCorp::OnCustomTriggerEnter);
    Handle(Msg::OnCustomTriggerExit, &RobberBlueCorp::OnCustomTriggerExit);
    // Undoes the traffic stop that `ClearTheStreets` makes when access is granted.
    Handle(Msg::OnPlayerExitInterior, &backup::ResumeTraffic);
    // The officers of the last car guard the places where the agents on foot came in, with a wider
    // radius than the agents have at their own posts.
    Handle(Msg::CopsSpawned,
           [this](CarAIPoliceChase* car) { backup::PostOfficers(*car, FBISpawns, carPostRadius, true); });
}

void RobberBlueCorp::Validate(Wiring& wiring) const {
    RobberJob::Validate(wiring);
    wiring.RequireCount(jobActors, 4, "jobActors");
    wiring.Require(collectTrigger, "collectTrigger");
    wiring.Require(exitTrigger, "exitTrigger");
    wiring.Require(startHackingObjective, "startHackingObjective");
    wiring.RequireCount(FBISpawns, squadSize, "FBISpawns");
    wiring.RequireCount(fbiProtectPos, squadSize, "fbiProtectPos");
    wiring.Require(FBICarSpawn, "FBICarSpawn");
}

// Ids below `doorCount` are doors and match neither branch.
void RobberBlueCorp::OnPropLoaded(int elementId, Object& prop) {
    if (elementId == BlueCorpElement::HackingConsole) {
        consoleHacking = prop.Get<ConsoleHacking>();
        SetHacking(false);
    } else if (elementId == BlueCorpElement::CopyingConsole) {
        consoleCopying = prop.Get<ConsoleCopying>();
        // The copying console stays out of sight until `GrantAccess` swaps it for the hacking one.
        prop.SetActive(false);
    }
}

void RobberBlueCorp::OnAvailable() {
    ShowTriggers(false);
    cashInSafe = dataValue;
}

void RobberBlueCorp::OnStarted() {
    backup::SendPatrols(false);
    NotifyStarted("Find the servers room!", 140);
    // The exit trigger stays off until access is granted.
    collectTrigger->object().SetActive(true);
    AlertGuards(0, {2, 2, 1, 1});
}

bool RobberBlueCorp::IsAtServersRoom(const TriggerReport& report) const {
    // `exitTrigger` reports to the same handlers, so the sender has to be compared.
    return IsRobber(report) && TriggerOf(report) == &collectTrigger->object();
}

void RobberBlueCorp::OnCustomTriggerEnter(const TriggerReport& report) {
    if (!IsAtServersRoom(report)) return;
    // Walking in during the hacking step only sets the objective at the console; the work itself
    // starts once that is reached.
    if (jobStep == Hacking) SetObjective(*startHackingObjective, objectiveRadius);
    // Coming back while copying goes through the same switch as a reached objective, which takes
    // the `Copying` case and resumes without granting access again.
    if (jobStep == Copying) OnObjectiveReached();
}

void RobberBlueCorp::OnCustomTriggerExit(const TriggerReport& report) {
    if (!IsAtServersRoom(report) || jobStep != Copying) return;
    StepAwayFromCash(4);
    SetCopying(false);
}

void RobberBlueCorp::OnObjectiveReached() {
    switch (jobStep) {
    case Hacking:
        // At 0.08 a second the hacking takes 12.5 seconds.
        StartWork(hackingSpeed, "HACKING");
        SetHacking(true);
        break;
    // Access is granted once, and copying begins in the same call because the player is already in
    // the room. Later returns enter at `Copying`.
    case AccessGranted: GrantAccess(); [[fallthrough]];
    case Copying:
        SetCopying(true);
        StartCollecting(copySeconds, totalCashStole);
        break;
    case Copied: FinishCopying(); break;
    }
}

// An unfinished hack is abandoned when he leaves. In the other steps this message is ignored,
// since the room's trigger takes over.
void RobberBlueCorp::OnObjectiveLeave() {
    if (jobStep != Hacking) return;
    AbandonWork();
    SetHacking(false);
}

// The cash bar gives way while a notification is on the screen.
bool RobberBlueCorp::ShowsCashBar() const {
    return !ObjectivesUI::Instance()->NotificationVisible();
}

void RobberBlueCorp::GrantAccess() {
    ShowCopyingConsole(true);
    ShowTriggers(true);
    Notify(Green("Access granted!"), "Wait here until all data is copied!", {170, 40}, 4);
    // From here on the room's trigger, not the objective, tells whether the player is in place.
    StopObjective();
    Run(CallSquad(Squad::Fbi, firstCarDelay, false));
    SendAgents(0);
    backup::ClearTheStreets(object(), 2);
    // `OnCustomTriggerEnter` and `OnCustomTriggerExit` pause and resume the copying only in this
    // step.
    jobStep = Copying;
}

void RobberBlueCorp::FinishCopying() {
    SetCopying(false);
    AnnounceAllTaken({210, 40});
    jobStep = Escaping;
    SendAgents(2);
    SendFbiCar();
}

// Sends a pair: 0 gives agents 0 and 1, 2 gives agents 2 and 3. Each number picks both the spawn
// and the post, so the two lists must be in the same order.
void RobberBlueCorp::SendAgents(int first) {
    for (const int i : {first, first + 1}) {
        AIAggressive& agent = backup::SpawnOfficer(backup::Force::Fbi, *FBISpawns[i]);
        agent.increasedAggressivity = true;
        agent.SetProtectedArea(fbiProtectPos[i]->position(), postRadius, true);
    }
}

void RobberBlueCorp::SendFbiCar() {
    const float yaw = FBICarSpawn->transform().EulerAngles().y;
    VehicleInfo* car = VehicleStreamer::Instance()->SpawnVehicle(VehicleStreamer::fbiCar, FBICarSpawn->position(), yaw,
                                                                 false, true, true);
    // No car may come of the request, and the robbery then goes on without it.
    if (!car) return;
    CarAI& driver = *car->carAI;
    driver.aiPoliceChase->copsToSpawn = squadSize;
    // Naming this job here ties the car to the `CopsSpawned` handler that posts its officers. The
    // squad is set up before the driver is enabled and put on duty.
    driver.aiPoliceChase->waitToSpawnCops = object();
    driver.SetEnabled(true);
    driver.MakeCopOnDuty(Player());
}

void RobberBlueCorp::ShowTriggers(bool shown) {
    collectTrigger->object().SetActive(shown);
    exitTrigger->object().SetActive(shown);
}

// Shows one console and hides the other, so a reset with false brings the hacking console back.
// Hacking is switched off in both directions.
void RobberBlueCorp::ShowCopyingConsole(bool shown) {
    SetHacking(false);
    if (consoleHacking) consoleHacking->object().SetActive(!shown);
    if (consoleCopying) consoleCopying->object().SetActive(shown);
}

void RobberBlueCorp::SetHacking(bool hacking) {
    if (consoleHacking) consoleHacking->hacking = hacking;
}

// Copying is switched by enabling the component, whereas hacking is a flag on a console that stays
// enabled.
void RobberBlueCorp::SetCopying(bool copying) {
    if (consoleCopying) consoleCopying->SetEnabled(copying);
}

}  // namespace corvadine
