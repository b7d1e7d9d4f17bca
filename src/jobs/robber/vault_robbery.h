#pragma once

#include "jobs/robber/robber_job.h"

namespace corvadine {

class CustomTrigger;
class TheExplosion;
class VaultDoorPieces;

/// Fight past the guards, blow the vault with C4 and empty it while SWAT come in.
/// The actors are the clerk, the hall guards and then the two vault guards.
class VaultRobbery : public RobberJob {
public:
    enum Step { FindVault = firstStep, Planted, FuseBurning, Collecting, AllTaken, Escaping };

    /// The room before the vault, and the vault's floor.
    Ref<CustomTrigger> objectiveTrigger, collectTrigger;
    Ref<Object> plantBombObjective, collectObjective;
    /// Where the clerk runs.
    Ref<Object> pedObjective;
    /// SWAT come in at these in turn.
    std::vector<Ref<Object>> swatSpawns;

protected:
    VaultRobbery(const char* title, std::vector<int> hallGuardWeapons);

    virtual void OnLeftVaultArea() {}
    virtual void OnVaultOpen() {}
    void SendSwat(int count, bool aggressive);

private:
    void Validate(Wiring& wiring) const override;
    Listing MapListing() const override { return {title, "$50000"}; }
    void OnPropLoaded(int elementId, Object& prop) override;
    void OnAvailable() override;
    void OnUnavailable() override;
    void ResetProps() override;
    void OnStarted() override;
    void OnObjectiveReached() override;
    void OnCustomTriggerEnter(const TriggerReport& report);
    void OnCustomTriggerExit(const TriggerReport& report);

    void LightFuse();
    Routine ExplodeBomb();
    void OpenVault();
    void RaiseVaultAlarm();
    Routine SpawnSwats();

    const char* title;
    std::vector<int> hallGuardWeapons;
    Ref<Object> safeDoor, theBombs, theCash, theCashChange;
    Ref<TheExplosion> theExplosion;
    Ref<VaultDoorPieces> vaultDoorPieces;
    bool swatsCreated = false;
};

}  // namespace corvadine
