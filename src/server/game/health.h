#pragma once

#include "net/wire/combat_messages.h"
#include "server/game/heists.h"

namespace corvadine::server {

/// Health and armour, death and its rewards, and what tasers and drugs do.
class Health {
public:
    Health(Roster& roster, Heists& heists) : roster(roster), heists(heists) {}

    /// The rules that clients go by when they report a hit.
    bool MayHurt(const Player& attacker, const Player& victim) const;
    /// Armour takes it first. The caller tells the clients, and then calls `SettleAttack`.
    void Hurt(Player& attacker, Player& victim, float damage);
    /// Announces the victim's death, if he is dead, and hands out what the attack has earned.
    void SettleAttack(Player& attacker, Player& victim, int weapon);
    void Taser(Player& attacker, Player& victim);
    void Drug(Player& player);
    /// Sets both, and tells everybody.
    void Restore(Player& player, float health, float armour);

    /// A client may lower his own health, by a fall or in the water.
    void OnOwnReport(Player& player, const NetMsg_HPUpdate& report);
    /// Tells a client how these players are and what they hold.
    void Describe(Player& to, const std::vector<Player*>& players);
    /// Ends whatever still acts on one who has left the city.
    void Release(Player& player);
    void Update(float elapsedSeconds);

private:
    void Die(Player& victim, const Player* killer, int weapon);
    void EndTaser(Player& player);
    void MarkChanged(const Player& player);
    void SendStaleHealth(Player& to);

    Roster& roster;
    Heists& heists;
    Interval staleReports{0.5f};
};

}  // namespace corvadine::server
