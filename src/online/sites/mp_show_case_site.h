#pragma once

#include "core/messages.h"
#include "jobs/framework/display_cases.h"
#include "net/wire/commands.h"
#include "online/sites/mp_site.h"

namespace corvadine {

/// A shop with display cases. A crew member's button press goes to the server, which answers with the bit masks of
/// the broken cases and the stolen pieces.
class MPShowCaseSite : public MPSite {
public:
    /// Holds the cases' triggers, and is active only for the crew of a running robbery.
    Ref<Object> jewelleryTriggersRoot;
    DisplayCases cases;

protected:
    MPShowCaseSite(const char* startHint, float startNoticeWidth, ClientCommand command);

    /// For a prop by its `CaseElement`.
    void UpdateCases(int caseElement, const Prop& prop);

private:
    void Validate(Wiring& wiring) const override;
    void OnRobberInside(bool inside) override;
    void OnCrewStarted() override { jewelleryTriggersRoot->SetActive(true); }
    void OnReset() override;
    void OnCustomTriggerEnter(const TriggerReport& report);
    void OnCustomTriggerExit(const TriggerReport& report);
    void OnButtonPress();

    /// Switches the cases' triggers off unless the local player is robbing this shop.
    bool CheckCrew();
    void LeaveCase();
    void UpdateTriggerButton();
    void BreakCases(int mask);
    void StealPieces(int mask);

    ClientCommand command;
    /// The case that the player stands at, and the flat index of the piece that the button offers.
    int currentTrigger = DisplayCases::none;
    int currentJewel = DisplayCases::none;
};

}  // namespace corvadine
