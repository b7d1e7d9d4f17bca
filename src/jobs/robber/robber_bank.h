/*
 * Sets up `VaultRobbery` for the Central Bank and adds no behaviour of its own.
 */
#pragma once

#include "jobs/robber/vault_robbery.h"

namespace corvadine {

class RobberBank final : public VaultRobbery {
public:
    RobberBank() : VaultRobbery("Central Bank", {0, 1, 2, 2}) {}
};

}  // namespace corvadine
