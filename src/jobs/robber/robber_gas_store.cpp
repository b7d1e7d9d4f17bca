/*
 * Takes the player through two tills with one set of collecting code, using `cashInSafe` and
 * `cashCollected` for the till at hand and `totalCashStole` for both together. Reaching an
 * objective either starts the collecting at a till or, once it is empty, prepares what follows.
 * Between the tills the amounts must be restocked before the second objective is set. Props may
 * stream in at any time, so each is put into its resting state on loading and again by
 * `ResetProps`.
 */
#include "jobs/robber/robber_gas_store.h"

#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/door.h"
#include "jobs/framework/heist_notices.h"
#include "jobs/framework/job_element.h"
#include "jobs/framework/moving_props.h"
#include "jobs/framework/site_elements.h"
#include "platform/math/random.h"
#include "player/character/character_info.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {

namespace {

using namespace heist;
using Element = GasStationElement;

constexpr float secondsPerRegister = 20;
constexpr float unhurt = 100;

}  // namespace

RobberGasStore::RobberGasStore()
    : ShopRobbery({.maxStars = 1,
                   .wantedLevel = 1,
                   .doorCount = Element::doorCount,
                   .escapeNoticeSize = {150, 50},
                   .allActorsStatic = true,
                   .resumesReinforcement = false}) {
    Handle(Msg::OnObjectiveLeave, &RobberGasStore::OnObjectiveLeave);
}

void RobberGasStore::Validate(Wiring& wiring) const {
    ShopRobbery::Validate(wiring);
    wiring.Require(cashRegister1, "cashRegister1");
    wiring.Require(cashRegister2, "cashRegister2");
}

void RobberGasStore::OnPropLoaded(int elementId, Object& prop) {
    if (elementId == Element::Drawer1 || elementId == Element::Drawer2) {
        // Relies on the two drawer ids being consecutive, as the cash ids below must be, with
        // `CashSingle` right after them.
        Till& till = tills[elementId - Element::Drawer1];
        till.drawer = prop;
        // Taken at the first loading and then kept, as both the opening movement and the reset
        // start from it.
        if (till.closedPosition == Vec3::zero) till.closedPosition = prop.transform().LocalPosition();
    } else if (elementId >= Element::DrawerCash1 && elementId <= Element::CashSingle) {
        (elementId == Element::CashSingle ? cashSingle : tills[elementId - Element::DrawerCash1].drawerCash) = prop;
        prop.SetActive(false);
    }
}

void RobberGasStore::ResetProps() {
    ShowProp(cashSingle, false);
    for (Till& till : tills) {
        ShowProp(till.drawerCash, false);
        // A drawer that has not streamed in yet is null and has nothing to move.
        if (till.drawer) till.drawer->transform().SetLocalPosition(till.closedPosition);
        till.isOpen = false;
    }
}

bool RobberGasStore::PlayerIsThreat() const {
    // The entry is null while the door is not loaded, and then the base class alone decides.
    const Door* counterDoor = doors[Element::counterDoor];
    return (counterDoor && counterDoor->IsOpen()) || ShopRobbery::PlayerIsThreat();
}

void RobberGasStore::OnStarted() {
    AICharacterController& cashier = Actor(0);
    // A cashier who has lost any health before the start, even a single point, is not turned on
    // the player.
    if (cashier.characterInfo->GetHealth() == unhurt) cashier.MakeAggressive(Player(), 0, false);
    SetObjective(*cashRegister1, objectiveRadius);
}

void RobberGasStore::OnObjectiveReached() {
    switch (jobStep) {
    case FirstRegister: Rob(tills[0]); break;
    case FirstEmptied:
        ShowProp(tills[0].drawerCash, false);
        ShowLoot();
        // Must come before the next `Rob`: if 900 from the first till stayed in `cashCollected`
        // and the second held 700, it would already count as full.
        StockRegister();
        Notify(Dollars(totalCashStole), "Move to the next cash register to steal more!", {128, 50}, 5);
        SetObjective(*cashRegister2, objectiveRadius);
        jobStep = SecondRegister;
        break;
    case SecondRegister:
        ObjectivesUI::Instance()->HideNotification();
        Rob(tills[1]);
        break;
    case SecondEmptied:
        StopObjective();
        ShowLoot();
        ShowProp(tills[1].drawerCash, false);
        ShowProp(cashSingle, true);
        Notify(Dollars(cashCollected), KeepWhatYouStole(totalCashStole), {150, 50}, 5);
        jobStep = Escaping;
        break;
    }
}

void RobberGasStore::OnObjectiveLeave() {
    // Leaving before any collecting began shows nothing. The step and `cashCollected` are kept, so
    // coming back resumes at the same till.
    if (StopCollecting()) ShowLoot();
}

void RobberGasStore::StockRegister() {
    // `cashInSafe` covers one till while `totalCashStole` covers both, so the base class's star
    // rule would not fit. With 1200 taken and 700 in the second till, it would see everything as
    // taken before that till is touched.
    cashInSafe = RandomStreamAt("cash in safe", position()).Range(500, 1500);
    cashCollected = 0;
}

void RobberGasStore::Rob(Till& till) {
    // `std::exchange` returns the old flag while setting it, so the drawer slides open on the
    // first visit and a return just resumes the collecting.
    if (!std::exchange(till.isOpen, true)) {
        ShowProp(till.drawerCash, true);
        Run(OpenDrawer(till.drawer, till.closedPosition));
    }
    StartCollecting(secondsPerRegister, cashCollected);
}

}  // namespace corvadine
