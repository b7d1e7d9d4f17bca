/*
 * Tracks the display case that the player stands at and shows which cases are broken and which
 * pieces are gone. Trigger messages set currentTrigger, UpdateTriggerButton works out
 * currentJewel, and OnButtonPress sends both to the server without breaking or taking anything
 * itself. The result comes back as bit masks through UpdateCases, which applies what is new and
 * refreshes the button.
 */
#include "online/sites/mp_show_case_site.h"

#include "core/tags.h"
#include "hud/objectives/objectives_ui.h"
#include "jobs/framework/custom_trigger.h"
#include "jobs/framework/site_elements.h"
#include "net/client/mp_client.h"
#include "net/wire/world_messages.h"
#include "online/sites/mp_job.h"
#include "platform/base/lists.h"

namespace corvadine {

namespace {

bool HasBit(int mask, int index) {
    // The remainder is taken first, then the shift, then the mask with 1. Mask 5 therefore has
    // bits 0 and 2 set, and bit 1 clear.
    return (static_cast<unsigned>(mask) >> index % 32 & 1) != 0;
}

bool IsPlayerAtCase(const TriggerReport& report) {
    return TriggerOf(report) && report.front()->HasTag(Tag::Player);
}

}  // namespace

MPShowCaseSite::MPShowCaseSite(const char* startHint, float startNoticeWidth, ClientCommand command)
    : MPSite(startHint, startNoticeWidth), command(command) {
    Handle(Msg::OnCustomTriggerEnter, &MPShowCaseSite::OnCustomTriggerEnter);
    Handle(Msg::OnCustomTriggerExit, &MPShowCaseSite::OnCustomTriggerExit);
    Handle(Msg::OnButtonPress, &MPShowCaseSite::OnButtonPress);
}

void MPShowCaseSite::Validate(Wiring& wiring) const {
    MPSite::Validate(wiring);
    wiring.Require(jewelleryTriggersRoot, "jewelleryTriggersRoot");
}

void MPShowCaseSite::OnRobberInside(bool inside) {
    // Only membership is tested, not whether a robbery is running. If none is, CheckCrew switches
    // the triggers off again at the next trigger message. LeaveCase runs for everyone, so one who
    // has lost his place in the crew still loses the button.
    if (jobInfo->LocalPlayerIsMember()) jewelleryTriggersRoot->SetActive(inside);
    if (!inside) LeaveCase();
}

void MPShowCaseSite::OnReset() {
    jewelleryTriggersRoot->SetActive(false);
    LeaveCase();
}

bool MPShowCaseSite::CheckCrew() {
    const int step = jobInfo->jobStep;
    // Finished needs its own test because it ranks above Started.
    const bool isRobbing = step >= JobData::Started && step != JobData::Finished && jobInfo->LocalPlayerIsMember();
    if (!isRobbing) jewelleryTriggersRoot->SetActive(false);
    return isRobbing;
}

void MPShowCaseSite::OnCustomTriggerEnter(const TriggerReport& report) {
    if (!CheckCrew() || !IsPlayerAtCase(report)) return;
    currentTrigger = cases.FindJewelleryTrigger(TriggerOf(report));
    UpdateTriggerButton();
}

void MPShowCaseSite::OnCustomTriggerExit(const TriggerReport& report) {
    // Called for its side effect of switching the triggers off; the player leaves the case
    // whatever the result.
    CheckCrew();
    if (IsPlayerAtCase(report)) LeaveCase();
}

void MPShowCaseSite::OnButtonPress() {
    if (!CheckCrew()) return LeaveCase();
    if (currentTrigger == DisplayCases::none) return;
    // The button goes away at once, so one showing of it sends one command. It can return when the
    // server's answer leads to UpdateTriggerButton.
    ObjectivesUI::Instance()->HideObjectiveButton();
    MPClient::Instance()->SendClientMessage(command, currentTrigger, currentJewel);
}

void MPShowCaseSite::LeaveCase() {
    if (currentTrigger != DisplayCases::none) ObjectivesUI::Instance()->HideObjectiveButton();
    currentTrigger = currentJewel = DisplayCases::none;
}

void MPShowCaseSite::UpdateTriggerButton() {
    if (currentTrigger == DisplayCases::none) return;
    const int offered = cases.ShowButton(currentTrigger, object());
    // ShowButton answers with a piece's index within its case, while the server is sent an index
    // across all cases. With nothing on offer, a broken case is dropped, but an intact one stays
    // current so that a press still sends it.
    if (offered != DisplayCases::none) {
        currentJewel = cases.FlatIndex(currentTrigger, offered);
    } else if (cases.jewelleryData[currentTrigger].destroyed) {
        LeaveCase();
    }
}

void MPShowCaseSite::UpdateCases(int caseElement, const Prop& prop) {
    cases.Bind(caseElement, prop.object);
    if (caseElement == CaseElement::Glass) {
        // A mask of 0 means that nothing is broken, so the glass is restored; the jewellery below
        // follows the same rule.
        if (prop.status == 0) cases.RestoreGlass();
        if (prop.status > 0) BreakCases(prop.status);
    } else if (caseElement == CaseElement::Jewellery) {
        if (prop.status == 0) cases.RestoreJewellery();
        if (prop.status > 0) StealPieces(prop.status);
    }
}

void MPShowCaseSite::BreakCases(int mask) {
    bool heard = false;
    for (int i = 0; i < Count(cases.jewelleryData); ++i) {
        // The mask describes all broken cases, not just new ones. If it goes from 1 to 5, case 0
        // is skipped and only case 2 breaks.
        if (cases.jewelleryData[i].destroyed || !HasBit(mask, i)) continue;
        // The exchange returns the old value, so only the first case broken by an update makes a
        // sound, however many break together.
        if (!std::exchange(heard, true)) cases.PlayGlassBreak(i);
        cases.BreakGlass(i);
        UpdateTriggerButton();
    }
}

void MPShowCaseSite::StealPieces(int mask) {
    for (int i = 0; i < Count(cases.jewelleryData); ++i) {
        for (int piece = 0; piece < Count(cases.jewelleryData[i].jewellery); ++piece) {
            // Bits are numbered by the flat index across all cases, and pieces already gone are
            // skipped as in BreakCases.
            if (cases.jewelleryData[i].jewellery[piece].destroyed || !HasBit(mask, cases.FlatIndex(i, piece))) continue;
            cases.Steal(i, piece);
            UpdateTriggerButton();
        }
    }
}

}  // namespace corvadine
