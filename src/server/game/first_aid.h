#pragma once

#include "server/game/health.h"

namespace corvadine::server {

/// The buttons that are held down to put on armour, take a medkit or drugs, or revive a crew member, and the wait of
/// those who lie hoping for the last.
class FirstAid {
public:
    FirstAid(Roster& roster, Health& health, Heists& heists) : roster(roster), health(health), heists(heists) {}

    /// `action` is a `HeldAction`.
    void OnHoldStart(Player& player, int action);
    void OnHoldStop(Player& player) { player.hold.reset(); }
    void OnWaitForRevive(Player& player);
    void OnRevive(Player& reviver, int downedId);
    /// One who leaves the city waits no longer.
    void Release(Player& player);
    void Update(float elapsedSeconds);

private:
    void AdvanceHold(Player& player, float elapsedSeconds);
    void CompleteHold(Player& player, int action);
    /// `status` is a `ReviveStatus`.
    void EndWait(Player& player, int status);

    Roster& roster;
    Health& health;
    Heists& heists;
    Interval holdReports{0.2f};
};

}  // namespace corvadine::server
