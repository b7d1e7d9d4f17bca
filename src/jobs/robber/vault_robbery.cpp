/*
 * Runs the vault robbery as a chain of steps held in jobStep: find the vault, plant the C4, wait
 * for the fuse, collect the cash and escape. Trigger reports and finished timers both act
 * according to the current step, so an event that arrives in another step has no effect. The base
 * class's work timer moves the job from FindVault to Planted, and LightFuse, OpenVault and
 * OnObjectiveReached set the later steps themselves. The first entry into the open vault also
 * raises the alarm, which brings guards, SWAT officers and vans.
 */
#include "jobs/robber/vault_robbery.h"

#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/job_element.h"
#include "jobs/framework/site_elements.h"
#include "jobs/framework/vault_door_pieces.h"
#include "jobs/robber/police_backup.h"
#include "platform/base/lists.h"
#include "player/effects/the_explosion.h"
#include "player/weapons/player_weapons.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {

namespace {

using namespace heist;

// MapListing shows this sum as fixed text, so the two must be changed together.
constexpr int vaultCash = 50000;
/// The shop sells C4 as a pair.
constexpr int chargesNeeded = 2;
constexpr float objectiveRadius = 1;
// The notice in LightFuse states this time in words and must agree with it.
constexpr float fuseSeconds = 10;
constexpr float collectSeconds = 120;

constexpr int vaultGuardCount = 2;
constexpr int swatVans = 2;
constexpr float vanGuardRadius = 30;
constexpr float swatWaveDelay = 45;

}  // namespace

VaultRobbery::VaultRobbery(const char* title, std::vector<int> hallGuardWeapons)
    : RobberJob({.maxStars = 3, .wantedLevel = 3, .doorCount = VaultElement::doorCount}),
      title(title),
      hallGuardWeapons(std::move(hallGuardWeapons)) {
    Handle(Msg::OnCustomTriggerEnter, &VaultRobbery::OnCustomTriggerEnter);
    Handle(Msg::OnCustomTriggerExit, &VaultRobbery::OnCustomTriggerExit);
    Handle(Msg::OnPlayerExitInterior, &backup::ResumeTraffic);
    Handle(Msg::OnObjectiveLeave, [this] {
        // Leaving the spot cancels planting only. Once the bomb is planted, walking away must not
        // stop anything.
        if (jobStep == FindVault) AbandonWork();
    });
}

void VaultRobbery::Validate(Wiring& wiring) const {
    RobberJob::Validate(wiring);
    // With two hall guards this asks for 1 + 2 + 2 = 5 actors: the clerk is 0, the hall guards 1
    // and 2, the vault guards 3 and 4. An exact count matters because RaiseVaultAlarm finds its
    // guards from the end of the list.
    wiring.RequireCount(jobActors, 1 + hallGuardWeapons.size() + vaultGuardCount, "jobActors");
    wiring.Require(objectiveTrigger, "objectiveTrigger");
    wiring.Require(collectTrigger, "collectTrigger");
    wiring.Require(plantBombObjective, "plantBombObjective");
    wiring.Require(collectObjective, "collectObjective");
    wiring.Require(pedObjective, "pedObjective");
    wiring.RequireAtLeast(swatSpawns, 1, "swatSpawns");
}

void VaultRobbery::OnPropLoaded(int elementId, Object& prop) {
    switch (elementId) {
    case VaultElement::SafeDoor: safeDoor = prop; break;
    case VaultElement::Explosion: theExplosion = prop.Get<TheExplosion>(); break;
    case VaultElement::Cash: theCash = prop; break;
    case VaultElement::Bombs:
    case VaultElement::CashChange:
        (elementId == VaultElement::Bombs ? theBombs : theCashChange) = prop;
        // Both props belong to later stages of the robbery, so they start hidden whenever they
        // load.
        prop.SetActive(false);
        break;
    case VaultElement::DoorPieces:
        vaultDoorPieces = prop.Get<VaultDoorPieces>();
        vaultDoorPieces->Hide();
        break;
    }
}

void VaultRobbery::OnAvailable() {
    objectiveTrigger->object().SetActive(true);
    collectTrigger->object().SetActive(false);
    swatsCreated = false;
    cashInSafe = vaultCash;
}

void VaultRobbery::OnUnavailable() {
    objectiveTrigger->object().SetActive(false);
    collectTrigger->object().SetActive(false);
}

void VaultRobbery::ResetProps() {
    ShowProp(safeDoor, true);
    for (Object* prop : {theCash, theCashChange, theBombs}) ShowProp(prop, false);
    if (vaultDoorPieces) vaultDoorPieces->Hide();
}

void VaultRobbery::OnStarted() {
    Actor(0).SendToObjective(pedObjective);
    backup::SendPatrols(false);
    NotifyStarted("Find the safe!", 140);
    // Starts at 1 to pass over the clerk, who runs to pedObjective instead of fighting.
    AlertGuards(1, hallGuardWeapons);
}

void VaultRobbery::OnCustomTriggerEnter(const TriggerReport& report) {
    if (!IsRobber(report)) return;
    // Both triggers report here, and the step tells them apart: objectiveTrigger is switched off
    // when the fuse is lit, and collectTrigger is switched on when the vault opens.
    if (jobStep == FindVault) SetObjective(*plantBombObjective, objectiveRadius);
    if (jobStep != Collecting) return;
    StopObjective();
    ObjectivesUI::Instance()->HideNotification();
    // totalCashStole is the progress counter too, so a player who leaves with 20000 and comes back
    // carries on from 20000 of the 50000.
    StartCollecting(collectSeconds, totalCashStole);
    // The exchange returns the old flag, so the alarm is raised on the first entry and not on
    // later returns. OnAvailable rearms it.
    if (!std::exchange(swatsCreated, true)) RaiseVaultAlarm();
}

void VaultRobbery::OnCustomTriggerExit(const TriggerReport& report) {
    if (!IsRobber(report)) return;
    if (jobStep == FindVault) OnLeftVaultArea();
    if (jobStep == Collecting) StepAwayFromCash();
}

void VaultRobbery::OnObjectiveReached() {
    // At 0.08 a second, planting takes 12.5 seconds.
    constexpr Tool c4{"C4 BOMB", "To open the vault you need", "PLANTING C4 BOMB", 0.08f};
    switch (jobStep) {
    // Reached on arriving at the planting spot. The finished timer has already raised jobStep when
    // it calls back, so that second call lands in Planted.
    case FindVault: WorkWith(c4, PlayerWeapons::Instance()->HaveC4() == chargesNeeded); break;
    case Planted: LightFuse(); break;
    case AllTaken:
        AnnounceAllTaken({210, 40});
        ShowProp(theCash, false);
        ShowProp(theCashChange, true);
        jobStep = Escaping;
        break;
    }
}

void VaultRobbery::LightFuse() {
    PlayerWeapons::Instance()->SetC4(0);
    StopObjective();
    Notify(Green("Bomb Planted!"), "10 seconds until detonation!", {160, 40}, 5);
    ShowProp(theBombs, true);
    objectiveTrigger->object().SetActive(false);
    // Neither trigger handler acts in this step, so walking about during the countdown changes
    // nothing.
    jobStep = FuseBurning;
    Run(ExplodeBomb());
}

Routine VaultRobbery::ExplodeBomb() {
    co_await Seconds(fuseSeconds);
    // The cash appears before the door is hidden, so the vault is never seen empty.
    ShowProp(theCash, true);
    ShowProp(theBombs, false);
    if (theExplosion) theExplosion->Explode();
    ShowProp(safeDoor, false);
    if (vaultDoorPieces) vaultDoorPieces->Explode();
    OpenVault();
}

void VaultRobbery::OpenVault() {
    collectTrigger->object().SetActive(true);
    Notify(Green("Vault Open!"), "Now you can collect the money from the vault!", {230, 48}, 5);
    SetObjective(*collectObjective, objectiveRadius);
    jobStep = Collecting;
    OnVaultOpen();
}

void VaultRobbery::RaiseVaultAlarm() {
    const int firstGuard = Count(jobActors) - vaultGuardCount;
    // One weapon number for each vault guard; the list must have vaultGuardCount entries, or some
    // guards would stay asleep.
    AlertGuards(firstGuard, {0, 1});
    for (int i = firstGuard; i < Count(jobActors); ++i) Actor(i).GetAggressiveAI()->increasedAggressivity = true;
    SendSwat(2, true);
    Run(SpawnSwats());
    for (int i = 0; i < swatVans; ++i) {
        // Unlike CallSquad, this does not ask again: a van that cannot be had is left out.
        if (VehicleInfo* van = TrafficManager::Instance()->RequestSwatCar(Player())) {
            van->carAI->aiPoliceChase->protectCarDistance = vanGuardRadius;
        }
    }
    backup::ClearTheStreets(object(), 2);
}

Routine VaultRobbery::SpawnSwats() {
    co_await Seconds(swatWaveDelay);
    SendSwat(3, true);
}

void VaultRobbery::SendSwat(int count, bool aggressive) {
    for (int i = 0; i < count; ++i) {
        // Officers take the spawn points in turn: three officers and two points give 0, 1, 0.
        // Validate demands at least one point, which also keeps the remainder from dividing by
        // zero.
        AIAggressive& officer = backup::SpawnOfficer(backup::Force::Swat, *swatSpawns[i % Count(swatSpawns)]);
        if (aggressive) officer.increasedAggressivity = true;
    }
}

}  // namespace corvadine
