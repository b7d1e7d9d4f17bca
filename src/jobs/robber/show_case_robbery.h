#pragma once

#include "jobs/framework/display_cases.h"
#include "jobs/robber/shop_robbery.h"

namespace corvadine {

/// A shop whose display cases are broken and emptied with the objective button, one press at a time.
class ShowCaseRobbery : public ShopRobbery {
public:
    /// Behind the counter, with `sendInfo` off: stepping in is a threat in itself.
    Ref<CustomTrigger> jobTrigger2;
    /// Holds the cases' triggers, and is active only while the player is in the shop.
    Ref<Object> jewelleryTriggersRoot;
    DisplayCases cases;
    int totalJewelryCount = 0;
    int jewelleryStolen = 0;

protected:
    ShowCaseRobbery(int doorCount, const char* lootName);

    void Validate(Wiring& wiring) const override;
    void OnAvailable() override;
    void OnUnavailable() override;
    virtual void OnLastJewelStolen() = 0;

    bool AllJewelsStolen() const { return jewelleryStolen == totalJewelryCount; }
    void AnnounceEscape() const;

private:
    void OnRemoved() override { RestoreCases(); }
    void OnEnded() override;
    void OnPlayerEntered() override { ArmCases(true); }
    void OnPlayerLeft() override;
    void OnCustomTriggerEnter(const TriggerReport& report);
    void OnCustomTriggerExit(const TriggerReport& report);
    void OnButtonPress();

    void RestoreCases();
    void ArmCases(bool armed);
    void LeaveCase();
    void StealJewel();

    /// The case that the player stands at, and the jewel in it that the button offers.
    int currentTrigger = DisplayCases::none;
    int currentJewel = DisplayCases::none;
};

}  // namespace corvadine
