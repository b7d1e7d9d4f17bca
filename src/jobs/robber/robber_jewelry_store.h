#pragma once

#include "jobs/robber/drilled_safe.h"
#include "jobs/robber/show_case_robbery.h"

namespace corvadine {

/// Empty the display cases while a drill opens the back-room safe, then empty that too.
class RobberJewelryStore final : public ShowCaseRobbery {
public:
    enum Step { Mounting = firstStep, Drilling, SafeBroken, Collecting, SafeEmptied, Escaping };
    static constexpr int jewelCount = 22;

    RobberJewelryStore();

    Ref<Object> plantDrillObjective;
    /// The posts of the first two officers of the truck that comes for the open safe.
    std::vector<Ref<Object>> swatProtectPos;

private:
    void Validate(Wiring& wiring) const override;
    Listing MapListing() const override { return {"Jewelry Store", "$12000 - $20000"}; }
    void OnPropLoaded(int elementId, Object& prop) override;
    void OnAvailable() override;
    void ResetProps() override { safe.Reset(); }
    void OnStarted() override;
    void OnObjectiveReached() override;
    void OnLastJewelStolen() override;
    int StarsEarned() const override { return AllJewelsStolen() && jobStep == Escaping ? 2 : 1; }
    void OnObjectiveLeave();

    void StartDrilling();
    void OpenSafe();
    void FinishCollecting();

    DrilledSafe safe{jewelryStoreSwing};
    float stolenFromSafe = 0;
};

}  // namespace corvadine
