#pragma once

#include "online/sites/mp_site.h"

namespace corvadine {

class BoxCollider;

/// A vault that the crew blows open.
class MPBankJob : public MPSite {
public:
    MPBankJob() : MPSite("Find and blow up the vault door!", 180) {}

    /// Whoever is inside it when the vault shuts again is put out.
    Ref<BoxCollider> vaultTrigger;

private:
    enum Step { BombPlanted = 4, FuseBurning, VaultOpen, Collecting };

    void Validate(Wiring& wiring) const override;
    void OnPropUpdate(const Prop& prop) override;
    void AnnounceStep(int step) override;
    void OnRobberInside(bool inside) override;
    void OnReset() override;

    static void UpdateExplosion(const Prop& prop);
    static void UpdateDoorPieces(const Prop& prop);
};

class MPCasinoJob final : public MPBankJob {};

}  // namespace corvadine
