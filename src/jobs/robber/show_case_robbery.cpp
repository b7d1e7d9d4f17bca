/*
 * Lets the player rob display cases with one button. Trigger reports choose the current case and
 * ask it which jewel the button offers, and a press then breaks the glass or steals that jewel.
 * The pair currentTrigger and currentJewel carries this choice between events, and LeaveCase
 * clears both. The cases' triggers are armed when the player enters the shop and disarmed on
 * leaving.
 */
#include "jobs/robber/show_case_robbery.h"

#include "core/singleplayer.h"
#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/heist_notices.h"
#include "world/traffic/traffic_manager.h"

namespace corvadine {

ShowCaseRobbery::ShowCaseRobbery(int doorCount, const char* lootName)
    : ShopRobbery({.maxStars = 2,
                   .wantedLevel = 2,
                   .doorCount = doorCount,
                   .escapeNoticeSize = {170, 48},
                   .emptyNoticeSize = {180, 40},
                   .lootName = lootName,
                   .allActorsStatic = true,
                   .revivesActors = false}) {
    Handle(Msg::OnCustomTriggerEnter, &ShowCaseRobbery::OnCustomTriggerEnter);
    Handle(Msg::OnCustomTriggerExit, &ShowCaseRobbery::OnCustomTriggerExit);
    Handle(Msg::OnButtonPress, &ShowCaseRobbery::OnButtonPress);
}

void ShowCaseRobbery::Validate(Wiring& wiring) const {
    ShopRobbery::Validate(wiring);
    wiring.Require(jobTrigger2, "jobTrigger2");
    wiring.Require(jewelleryTriggersRoot, "jewelleryTriggersRoot");
    // AllJewelsStolen compares the number stolen with this total, so a wrong total would make the
    // robbery's last jewel go unnoticed or be announced too early.
    wiring.Require(totalJewelryCount == cases.PieceCount(), "totalJewelryCount");
}

void ShowCaseRobbery::OnAvailable() {
    jobTrigger2->object().SetActive(true);
    jewelleryTriggersRoot->SetActive(false);
    jewelleryStolen = 0;
    RestoreCases();
}

void ShowCaseRobbery::OnUnavailable() {
    jobTrigger2->object().SetActive(false);
    jewelleryTriggersRoot->SetActive(false);
    LeaveCase();
}

void ShowCaseRobbery::OnEnded() {
    // With a wanted level of 3 or more the limit becomes 4 police cars, otherwise 3.
    TrafficManager::Instance()->maxPoliceCars = Singleplayer::Instance()->PlayerWantedLevel() > 2 ? 4 : 3;
}

void ShowCaseRobbery::OnPlayerLeft() {
    ArmCases(false);
    LeaveCase();
}

void ShowCaseRobbery::RestoreCases() {
    cases.RestoreGlass();
    cases.RestoreJewellery();
}

void ShowCaseRobbery::ArmCases(bool armed) {
    jewelleryTriggersRoot->SetActive(armed);
    cases.EnableTriggers(armed);
}

void ShowCaseRobbery::OnCustomTriggerEnter(const TriggerReport& report) {
    if (!jobAvailable || !playerEntered || !IsPlayer(report.front())) return;
    // The report names a trigger for the display cases only. One without a name comes from
    // jobTrigger2, where stepping in starts the robbery at once.
    if (const Object* trigger = TriggerOf(report)) {
        currentTrigger = cases.FindJewelleryTrigger(trigger);
        currentJewel =
            currentTrigger == DisplayCases::none ? DisplayCases::none : cases.ShowButton(currentTrigger, object());
    } else if (!jobStarted) {
        StartJob();
    }
}

void ShowCaseRobbery::OnCustomTriggerExit(const TriggerReport& report) {
    if (jobStarted && TriggerOf(report) && IsPlayer(report.front())) LeaveCase();
}

void ShowCaseRobbery::LeaveCase() {
    // The button is hidden only if a case was current, so calling this away from the cases leaves
    // the button alone.
    if (currentTrigger != DisplayCases::none) ObjectivesUI::Instance()->HideObjectiveButton();
    currentTrigger = currentJewel = DisplayCases::none;
}

void ShowCaseRobbery::OnButtonPress() {
    if (!jobAvailable || !playerEntered || currentTrigger == DisplayCases::none) return;
    const GlassData& glass = cases.jewelleryData[currentTrigger];
    // No jewel on offer at a current case means that its glass is still whole, so this press goes
    // to the glass.
    const bool breaksGlass = currentJewel == DisplayCases::none;
    if (breaksGlass ? glass.destroyed : glass.jewellery[currentJewel].destroyed) return;

    // Breaking a case is a crime in itself: the first press starts the job even if the player has
    // shown no weapon.
    if (!jobStarted) StartJob();
    ObjectivesUI::Instance()->HideObjectiveButton();
    if (breaksGlass) {
        cases.PlayGlassBreak(currentTrigger);
        cases.BreakGlass(currentTrigger);
    } else {
        StealJewel();
    }

    // Asking again moves the button to the next jewel. For a case with two jewels, press one
    // breaks the glass, press two takes the first jewel and press three the second. The answer is
    // then `none`, and the empty case stops reacting.
    currentJewel = cases.ShowButton(currentTrigger, object());
    if (currentJewel == DisplayCases::none) {
        glass.glassTrigger->triggerEnabled = false;
        currentTrigger = DisplayCases::none;
    }
    if (AllJewelsStolen()) OnLastJewelStolen();
}

void ShowCaseRobbery::StealJewel() {
    cases.Steal(currentTrigger, currentJewel);
    ++jewelleryStolen;
    // Read through currentJewel, which must still name the stolen piece; OnButtonPress moves it on
    // only after this method returns.
    totalCashStole += static_cast<float>(cases.jewelleryData[currentTrigger].jewellery[currentJewel].cashValue);
    ShowLoot();
}

void ShowCaseRobbery::AnnounceEscape() const {
    heist::Notify(heist::Green("Escape the police!"), heist::KeepWhatYouStole(totalCashStole), {150, 48}, 5);
}

}  // namespace corvadine
