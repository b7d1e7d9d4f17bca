/*
 * Runs a raid as a chain of triggers: each of three sets off an ambush, raises `jobStep` by one
 * and uncovers the next, until the last opens the evidence room. From then on `jobStep` names the
 * police wave that is due, while the cash fills up independently of it. `EachSecond`, driven by
 * the base class, sends a wave once `copsAlive` has dropped far enough, and the officers' death
 * messages bring that count down. Taking all the cash moves `jobStep` to `CashTaken`, which closes
 * the room and fixes the make-up of later waves.
 */
#include "jobs/robber/robber_death_wish.h"

#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/job_element.h"
#include "jobs/framework/site_elements.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "world/ai/actors_manager.h"
#include "world/ai/ai_aggressive.h"

namespace corvadine {

namespace {

using backup::Force;

constexpr int firstRaidId = 8;
constexpr int evidenceValue = 50000;
constexpr float collectSeconds = 120;
constexpr int openingCops = 4;
constexpr float postRadius = 5;
constexpr int secondsBetweenChecks = 31;

int AnyOf(const std::vector<Ref<Object>>& spawns) {
    return Random("death wish").Range(0, Count(spawns));
}

/// Street cops at one spawn point after another, whom no wave waits for.
void SendCops(const std::vector<Ref<Object>>& spawns, int count, int weapon) {
    // The index wraps round the list, so there may be more cops than spawn points: with 3 points,
    // a start at 2 and 4 cops, they appear at 2, 0, 1 and 2. An empty list would divide by zero,
    // which is why `Validate` demands at least one point.
    const int first = AnyOf(spawns);
    for (int i = first; i < first + count; ++i)
        backup::SpawnOfficer(Force::StreetCop, *spawns[i % Count(spawns)], weapon);
}

}  // namespace

RobberDeathWish::RobberDeathWish()
    : RobberJob({.maxStars = 3, .wantedLevel = 3, .doorCount = RaidElement::doorCount, .leaveRadius = 60}) {
    Handle(Msg::OnCustomTriggerEnter, &RobberDeathWish::OnCustomTriggerEnter);
    Handle(Msg::OnCustomTriggerExit, &RobberDeathWish::OnCustomTriggerExit);
    Handle(Msg::OnPlayerExitInterior, &backup::ResumeTraffic);
    // An officer of an earlier raid may still report.
    Handle(Msg::OnAIDeath, [this] { copsAlive = std::max(0, copsAlive - 1); });
}

void RobberDeathWish::Validate(Wiring& wiring) const {
    RobberJob::Validate(wiring);
    wiring.Require(customTrigger1, "customTrigger1");
    wiring.Require(customTrigger2, "customTrigger2");
    wiring.Require(customTrigger3, "customTrigger3");
    wiring.Require(collectTrigger, "collectTrigger");
    wiring.RequireAtLeast(randomCops, 1, "randomCops");
    // The ambushes index this list without a bounds check: posts 0 and 1, then 2 to 4, then 5 to
    // 7.
    wiring.RequireCount(staticCops, 8, "staticCops");
    wiring.RequireAtLeast(swatSpawns, 3, "swatSpawns");
    wiring.RequireAtLeast(fbiSpawns, 3, "fbiSpawns");
    wiring.RequireAtLeast(copsSpawns, 2, "copsSpawns");
}

RobberJob::Listing RobberDeathWish::MapListing() const {
    return {std::string("Death Wish ") + (jobId == firstRaidId ? "A" : "B"), "$50000"};
}

void RobberDeathWish::OnPropLoaded(int elementId, Object& prop) {
    if (elementId == RaidElement::Cash) theCash = prop;
    // Hidden as soon as it loads, because it stands for the room after the theft.
    if (elementId == RaidElement::CashChange) ShowProp(theCashChange = prop, false);
}

void RobberDeathWish::OnAvailable() {
    ShowOnly(nullptr);
    cashInSafe = evidenceValue;
}

void RobberDeathWish::ResetProps() {
    ShowProp(theCash, false);
    ShowProp(theCashChange, false);
}

void RobberDeathWish::OnStarted() {
    backup::SendPatrols(false);
    heist::NotifyStarted("Find the evidence room!", 160);
    ShowOnly(customTrigger1);
    timePassed = 0;
    // Officers left from an earlier raid no longer hold a wave back. The opening cops sent below
    // are not counted either, since `SendCops` leaves `copsAlive` alone.
    copsAlive = 0;
    SendCops(randomCops, openingCops, 0);
}

// Passing null switches off all four triggers, because none of them equals it.
void RobberDeathWish::ShowOnly(const CustomTrigger* shown) {
    for (CustomTrigger* trigger : {customTrigger1, customTrigger2, customTrigger3, collectTrigger}) {
        trigger->object().SetActive(trigger == shown);
    }
}

bool RobberDeathWish::IsAtEvidence(const TriggerReport& report) const {
    // The wave steps run from 4 to 6, but `CashTaken` is 420 and would pass the lower bound too,
    // so it is excluded by name. Without that, stepping away after the theft would still be
    // treated as leaving cash behind.
    return TriggerOf(report) == &collectTrigger->object() && jobStep >= SwatNext && jobStep != CashTaken;
}

void RobberDeathWish::OnCustomTriggerEnter(const TriggerReport& report) {
    if (!IsRobber(report)) return;
    const Object* trigger = TriggerOf(report);
    if (trigger == &customTrigger1->object()) {
        Ambush(0, {1, 0}, true);
        // Hiding the trigger just used keeps the same ambush from being set off twice.
        ShowOnly(customTrigger2);
    } else if (trigger == &customTrigger2->object()) {
        Ambush(2, {0, 1, 1}, false);
        ShowOnly(customTrigger3);
    } else if (trigger == &customTrigger3->object()) {
        Ambush(5, {1, 1, 1}, true);
        ShowOnly(collectTrigger);
    } else if (IsAtEvidence(report)) {
        // Fills `totalCashStole` directly, so a player who steps away and returns goes on from
        // what he has. At full length that is 50000 over 120 seconds, about 417 a second.
        StartCollecting(collectSeconds, totalCashStole);
    }
}

void RobberDeathWish::OnCustomTriggerExit(const TriggerReport& report) {
    if (IsRobber(report) && IsAtEvidence(report)) StepAwayFromCash();
}

// The length of `weapons` decides how many officers appear, one to a post from `firstPost` on:
// `Ambush(2, {0, 1, 1}, false)` fills posts 2, 3 and 4.
void RobberDeathWish::Ambush(int firstPost, std::initializer_list<int> weapons, bool holdPosts) {
    for (int post = firstPost; const int weapon : weapons) {
        const Object& place = *staticCops[post++];
        AIAggressive& officer = backup::SpawnOfficer(Force::StreetCop, place, weapon);
        if (holdPosts) officer.SetProtectedArea(place.position(), postRadius, true);
    }
    // Three ambushes take the step from 1 to 4, which is `SwatNext`, so the evidence room opens
    // with the third.
    ++jobStep;
}

void RobberDeathWish::OnObjectiveReached() {
    // Waves go on changing `jobStep` during the collecting, so the job jumps to `CashTaken`
    // through `StepAfterCollecting` instead of adding one, which would merely land on another
    // wave.
    if (jobStep != CashTaken) return;
    AnnounceAllTaken({210, 40});
    ShowProp(theCash, false);
    ShowProp(theCashChange, true);
    ShowOnly(nullptr);
    backup::ClearTheStreets(object(), 10);
}

void RobberDeathWish::EachSecond() {
    if (++timePassed < secondsBetweenChecks) return;
    timePassed = 0;
    // One survivor does not hold up the next wave. `CashTaken` also passes this test, so waves
    // continue after the theft.
    if (jobStep >= SwatNext && copsAlive <= 1) {
        SendNextWave();
    } else if (ActorsManager::Instance()->CopsOnDuty() <= 1) {
        SendCops(copsSpawns, Random("death wish").Range(2, 4), backup::anyWeapon);
    }
}

void RobberDeathWish::SendNextWave() {
    switch (jobStep) {
    case SwatNext:
        SendWave(Force::Swat, swatSpawns, 0, 3);
        jobStep = FbiNext;
        break;
    case FbiNext:
        SendWave(Force::Fbi, fbiSpawns, 0, 3);
        jobStep = CopsNext;
        break;
    case CopsNext:
        SendWave(Force::StreetCop, copsSpawns, AnyOf(copsSpawns), Random("death wish").Range(4, 7));
        jobStep = SwatNext;
        break;
    case CashTaken:
        // The step stays as it is here, so this mixed wave of six repeats for as long as the
        // player remains in range.
        SendWave(Force::Swat, swatSpawns, 0, 2);
        SendWave(Force::Fbi, fbiSpawns, 0, 2);
        SendWave(Force::StreetCop, copsSpawns, 0, 2);
        break;
    }
}

void RobberDeathWish::SendWave(Force force, const std::vector<Ref<Object>>& spawns, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        // Makes the officer report his death to this object, where the `OnAIDeath` handler lowers
        // `copsAlive`. Without it the count would stay up and block the next wave.
        backup::SpawnOfficer(force, *spawns[i % Count(spawns)]).announceAIDeath = object();
        ++copsAlive;
    }
}

}  // namespace corvadine
