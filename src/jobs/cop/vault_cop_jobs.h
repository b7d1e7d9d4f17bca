#pragma once

#include "jobs/cop/cop_job.h"

namespace corvadine {

class TheExplosion;
class VaultDoorPieces;

/// A cop job at a site with a vault, which the robbers blow shortly after the player has come near it.
class VaultCopJob : public CopJob {
public:
    /// On the job's own object, and disabled between runs.
    Ref<Collider> bombTrigger;

protected:
    VaultCopJob(const char* title, const char* arrivalInfo, const char* winInfo);

    void Validate(Wiring& wiring) const override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnPropLoaded(int elementId, Object& prop) override;
    void ResetProps() override;
    void OnUnavailable() override;
    Routine ExplodeBomb();

    Ref<Object> safeDoor;
    Ref<Object> theBombs;
    Ref<Object> theCash;
    Ref<Object> theCashChange;
    Ref<TheExplosion> theExplosion;
    Ref<VaultDoorPieces> vaultDoorPieces;
};

/// Its last two robbers join in when the player arrives.
class CopBank final : public VaultCopJob {
public:
    CopBank();

private:
    static constexpr int firstWave = 10;
    static constexpr int secondWave = 2;

    void Validate(Wiring& wiring) const override;
    std::optional<RobberOrders> OrdersAt(int point) const override;
    void OnArrival() override;
};

class CopCasino final : public VaultCopJob {
public:
    CopCasino();

private:
    std::optional<RobberOrders> OrdersAt(int point) const override;
};

}  // namespace corvadine
