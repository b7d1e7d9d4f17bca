#pragma once

#include "jobs/robber/vault_robbery.h"

namespace corvadine {

/// Has a guard fewer than the bank, but SWAT are on their way as soon as the vault is open.
class RobberCasino final : public VaultRobbery {
public:
    RobberCasino() : VaultRobbery("Casino", {0, 1, 2}) {}

private:
    void OnLeftVaultArea() override { StopObjective(); }
    void OnVaultOpen() override { SendSwat(2, false); }
};

}  // namespace corvadine
