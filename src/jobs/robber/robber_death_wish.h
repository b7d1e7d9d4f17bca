#pragma once

#include "jobs/robber/police_backup.h"
#include "jobs/robber/robber_job.h"

namespace corvadine {

class CustomTrigger;

/// The raid on a police station: three ambushes on the way in, and wave after wave once the evidence room is near.
class RobberDeathWish final : public RobberJob {
public:
    /// From `SwatNext` on the evidence room is open, and the step says which wave comes next.
    enum Step { FirstAmbush = firstStep, SecondAmbush, ThirdAmbush, SwatNext, FbiNext, CopsNext, CashTaken = 420 };

    RobberDeathWish();

    /// The way in, in order, and the evidence room. All have `sendInfo` on.
    Ref<CustomTrigger> customTrigger1, customTrigger2, customTrigger3, collectTrigger;
    /// Where the first four cops come from, and the eight posts of the ambushes.
    std::vector<Ref<Object>> randomCops, staticCops;
    std::vector<Ref<Object>> swatSpawns, fbiSpawns, copsSpawns;
    /// Of this raid's waves.
    int copsAlive = 0;

private:
    void Validate(Wiring& wiring) const override;
    Listing MapListing() const override;
    void OnPropLoaded(int elementId, Object& prop) override;
    void OnAvailable() override;
    void OnUnavailable() override { ShowOnly(nullptr); }
    void ResetProps() override;
    void OnStarted() override;
    void OnObjectiveReached() override;
    void EachSecond() override;
    int StepAfterCollecting() const override { return CashTaken; }
    void OnCustomTriggerEnter(const TriggerReport& report);
    void OnCustomTriggerExit(const TriggerReport& report);

    void ShowOnly(const CustomTrigger* shown);
    bool IsAtEvidence(const TriggerReport& report) const;
    void Ambush(int firstPost, std::initializer_list<int> weapons, bool holdPosts);
    void SendNextWave();
    void SendWave(backup::Force force, const std::vector<Ref<Object>>& spawns, int first, int count);

    Ref<Object> theCash, theCashChange;
    int timePassed = 0;
};

}  // namespace corvadine
