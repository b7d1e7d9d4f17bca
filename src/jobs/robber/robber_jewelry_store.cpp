/*
 * Runs two thefts side by side: the display cases, handled by the base class, and a safe that
 * passes through mounting, drilling, opening and emptying by way of `jobStep`. The drill works on
 * without the player, which leaves him free for the cases. Either theft may finish first, so
 * `OnLastJewelStolen` and `OpenSafe` each check how far the other has come before calling the late
 * truck or choosing a notice. Both stars need the cases cleared and the safe emptied.
 */
#include "jobs/robber/robber_jewelry_store.h"

#include "core/game_manager.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/site_elements.h"
#include "jobs/robber/police_backup.h"
#include "platform/math/random.h"
#include "world/traffic/traffic_manager.h"

namespace corvadine {

namespace {

using namespace heist;
using Element = JewelryStoreElement;

/// The share of the drilling that a second does.
constexpr float drillSpeed = 0.02f;
constexpr float collectSeconds = 40;
/// One truck comes for the open safe, and a late one for whichever is done first: the cases or the drilling.
constexpr float safeTruckDelay = 15, lateTruckDelay = 120;
constexpr float postRadius = 3;

}  // namespace

RobberJewelryStore::RobberJewelryStore() : ShowCaseRobbery(Element::doorCount, "money") {
    totalJewelryCount = jewelCount;
    Handle(Msg::OnObjectiveLeave, &RobberJewelryStore::OnObjectiveLeave);
    // Sent for the squad called with `protect` set, which is the one `OpenSafe` orders first; the
    // late truck's officers get no posts.
    Handle(Msg::CopsSpawned,
           [this](CarAIPoliceChase* truck) { backup::PostOfficers(*truck, swatProtectPos, postRadius); });
}

void RobberJewelryStore::Validate(Wiring& wiring) const {
    ShowCaseRobbery::Validate(wiring);
    wiring.Require(plantDrillObjective, "plantDrillObjective");
    wiring.RequireCount(swatProtectPos, 2, "swatProtectPos");
}

void RobberJewelryStore::OnPropLoaded(int elementId, Object& prop) {
    // Each prop is offered to both, numbered from that group's own first id, so both also receive
    // numbers that belong to the other.
    safe.Bind(elementId - Element::SafeDoor, prop, jobStarted);
    cases.Bind(elementId - Element::Glass, prop);
}

void RobberJewelryStore::OnAvailable() {
    ShowCaseRobbery::OnAvailable();
    cashInSafe = RandomStreamAt("cash in safe", position()).Range(8000, 12000);
    // Kept apart from `totalCashStole` so that money from the rest of the robbery does not count
    // towards emptying the safe.
    stolenFromSafe = 0;
}

void RobberJewelryStore::OnStarted() {
    ScareClerk();
    SetObjective(*plantDrillObjective, objectiveRadius);
    TrafficManager::Instance()->maxPoliceCars = 2;
    backup::SendPatrols(false);
}

void RobberJewelryStore::OnObjectiveReached() {
    switch (jobStep) {
    case Mounting: MountDrill(); break;
    case Drilling: StartDrilling(); break;
    case SafeBroken: OpenSafe(); break;
    case Collecting: EmptySafe(collectSeconds, stolenFromSafe); break;
    case SafeEmptied: FinishCollecting(); break;
    }
}

void RobberJewelryStore::OnObjectiveLeave() {
    // Mounting needs the player there and starts over if he leaves, whereas cash already collected
    // is kept. Walking away while the drill runs has no effect.
    if (jobStep == Mounting) AbandonWork();
    if (jobStep == Collecting) StepAwayFromCash();
}

void RobberJewelryStore::OnLastJewelStolen() {
    // The safe is still shut, so the cases came first and bring the late truck. `OpenSafe` will
    // then find all jewels stolen and not call it again.
    if (jobStep < Collecting) {
        Run(CallSquad(Squad::Swat, lateTruckDelay, false));
    } else if (jobStep == Collecting) {
        Notify(Green("The safe is open!"), "Collect the money or escape the police!", {150, 48}, 6);
    } else {
        AnnounceEscape();
    }
}

void RobberJewelryStore::StartDrilling() {
    Notify("Drill Mounted!", "Go and steal the jewellery until the safe opens!", {170, 48}, 10);
    // At 0.02 a second the drilling takes 50 seconds.
    RunDrill(safe, drillSpeed);
}

void RobberJewelryStore::OpenSafe() {
    Notify(Green("The safe is open!"), " ", {120, 25}, 5);
    GameManager::Instance()->SetObjective(object(), plantDrillObjective->position(), objectiveRadius, Color::black,
                                          true);
    Run(safe.Open());
    safe.MoveDrill(drillAsidePosition, drillAsideRotation);
    // Set by hand, because no timed work leads out of `SafeBroken`. From here on, reaching the
    // objective empties the safe: 10000 over 40 seconds is 250 a second.
    jobStep = Collecting;
    Run(CallSquad(Squad::Swat, safeTruckDelay, true));
    if (!AllJewelsStolen()) Run(CallSquad(Squad::Swat, lateTruckDelay, false));
    TrafficManager::Instance()->maxPoliceCars = 3;
    backup::SendPatrols(true);
}

void RobberJewelryStore::FinishCollecting() {
    StopObjective();
    // With jewels left the robbery simply goes on, and stealing the last one in `Escaping` then
    // leads to `AnnounceEscape`.
    if (AllJewelsStolen()) {
        AnnounceAllTaken({200, 40});
    } else {
        Notify(Dollars(totalCashStole), "There is more jewellery to steal!", {185, 40}, 5);
        ShowLoot();
    }
    safe.ShowEmptied();
    jobStep = Escaping;
}

}  // namespace corvadine
