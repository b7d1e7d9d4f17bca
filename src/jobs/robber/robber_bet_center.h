#pragma once

#include "jobs/robber/drilled_safe.h"
#include "jobs/robber/shop_robbery.h"

namespace corvadine {

class CustomTrigger;

/// Mount a drill on the safe, hold out against two SWAT trucks until it breaks, and empty it.
class RobberBetCenter final : public ShopRobbery {
public:
    enum Step { Mounting = firstStep, Drilling, SwatCalled, SafeBroken, Collecting, AllTaken, Escaping };

    RobberBetCenter();

    /// Behind the counter: stepping in is a threat in itself.
    Ref<CustomTrigger> jobTrigger2;
    /// On the way out, with `sendInfo` on: it hurries the next police car.
    Ref<CustomTrigger> jobTrigger3;
    Ref<Object> plantDrillObjective;
    /// The posts of the second truck's four officers.
    std::vector<Ref<Object>> swatProtectPos;

private:
    void Validate(Wiring& wiring) const override;
    Listing MapListing() const override { return {"Bet Center", "$10000 - $30000"}; }
    void OnPropLoaded(int elementId, Object& prop) override;
    void OnAvailable() override;
    void OnUnavailable() override;
    void ResetProps() override { safe.Reset(); }
    void OnStarted() override;
    void OnObjectiveReached() override;
    void OnWorkProgress(float share) override;
    int StarsEarned() const override { return TookAllCash() ? 2 : 1; }
    void OnObjectiveLeave();
    void OnCustomTriggerEnter(const TriggerReport& report);

    void StartDrilling();
    void OpenSafe();
    void FinishCollecting();

    DrilledSafe safe{betCenterSwing};
};

}  // namespace corvadine
