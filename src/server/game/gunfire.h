#pragma once

#include "server/game/health.h"

namespace corvadine::server {

/// Turns the hits that a client reports into damage, and shows his shooting to those around him.
class Gunfire {
public:
    Gunfire(Roster& roster, Health& health) : roster(roster), health(health) {}

    void OnWeaponChange(Player& player, int weapon);
    void OnReload(const Player& player, int shells);
    void OnShot(Player& shooter, const NetMsg_ShootingInfo& shot);
    /// Whoever has seen his burst begin sees it end.
    void EndBurst(const Player& shooter);

private:
    /// Returns those whose health changed.
    std::vector<Player*> ApplyHits(Player& shooter, std::vector<int> hits);
    void Relay(Player& shooter, const std::vector<Player*>& victims);
    void ResetStampIfOld(Player& viewer, const Player& shooter);

    Roster& roster;
    Health& health;
};

}  // namespace corvadine::server
