/*
 * Changes health and armour, starts and ends tasers and drugs, and pays for kills and assists.
 * Damage, healing and a client's own report mark the player in the staleHealth of others; a
 * message that carries the new figures clears the mark, and Update sends what is left every half
 * second. An attack goes through Hurt and then SettleAttack, while OnOwnReport handles a client's
 * report whole. Both ways end in Die when the victim is dead, and Die calls Release to stop what
 * still acts on him.
 */
#include "server/game/health.h"

#include <utility>

#include "net/model/teams.h"
#include "server/game/wanted.h"

namespace corvadine::server {
namespace {

constexpr float drugSeconds = 120;
constexpr float drugHealthPerSecond = 4;

}  // namespace

bool Health::MayHurt(const Player& attacker, const Player& victim) const {
    if (!victim.IsAlive()) return false;
    if (&attacker == &victim) return true;
    if (attacker.IsCop()) return victim.IsWanted();
    if (!victim.IsCop()) return true;
    // Inside a police station the robbery there decides alone, so even a wanted robber cannot hurt
    // a cop while none is under way.
    if (const auto station = PoliceStationAt(victim.Position())) return heists.At(*station).IsUnderWay();
    return attacker.IsWanted() || InHighRiskArea(victim.Position());
}

void Health::Hurt(Player& attacker, Player& victim, float damage) {
    // With 20 armour and 100 health, 30 damage leaves 0 and 90.
    const float absorbed = std::min(damage, victim.armour);
    victim.armour -= absorbed;
    victim.health = std::max(victim.health - (damage - absorbed), 0.0f);
    victim.hurtBy.set(attacker.id);
    MarkChanged(victim);
    // A client ignores the end of a taser on one who is already dead.
    if (!victim.IsAlive() && victim.taseredLeft > 0) EndTaser(victim);
}

void Health::SettleAttack(Player& attacker, Player& victim, int weapon) {
    if (victim.IsCop()) MakeWanted(roster, attacker, victim.IsAlive() ? WantedFor::hurtingCop : WantedFor::killingCop);
    if (victim.IsAlive()) return;
    // One who kills himself is announced with killer id 0, and gets neither a kill nor a reward.
    if (&attacker == &victim) return Die(victim, nullptr, weapon);

    Die(victim, &attacker, weapon);
    attacker.inventory.CountKill(weapon);
    if (attacker.IsCop()) attacker.inventory.Earn(killReward);
}

void Health::Taser(Player& attacker, Player& victim) {
    // A second hit does not lengthen the first.
    if (victim.taseredLeft > 0) return;
    // For the taser the table's damage is a time in seconds. It is sent in tenths, so 2.5 goes out
    // as 25.
    victim.taseredLeft = MPWeaponsData::weapons[MPWeaponsData::taser].damage;
    victim.hurtBy.set(attacker.id);
    victim.hold.reset();
    attacker.inventory.CountWeaponUse(MPWeaponsData::taser);
    roster.TellAll(ServerCommand::Tasered, victim.id, RoundToInt(victim.taseredLeft * 10));
}

void Health::Drug(Player& player) {
    // Starts the time afresh instead of adding to it: a dose with 50 seconds left gives 120, not
    // 170.
    player.drugsLeft = drugSeconds;
    roster.TellAll(ServerCommand::Drugs, player.id, RoundToInt(drugSeconds));
}

void Health::Restore(Player& player, float health, float armour) {
    player.health = health;
    player.armour = armour;
    roster.Broadcast(NetMsg_HPUpdate{roster.NextStamp(), HPReason::Silent, {player.HealthEntry()}});
    for (Player* other : roster.All()) other->staleHealth.reset(player.id);
}

void Health::OnOwnReport(Player& player, const NetMsg_HPUpdate& report) {
    if (!player.IsAlive() || report.info.empty()) return;
    // Clients are told health rounded up, so one at 72.5 who reports 73 keeps 72.5. The lower
    // value wins, and a report never heals.
    player.health = std::min(player.health, static_cast<float>(report.info.front().newHealth));
    player.armour = std::min(player.armour, static_cast<float>(report.info.front().newArmour));
    if (player.IsAlive()) {
        // An echo could cross his next report, and raise him from the dead on his own screen.
        for (Player* other : roster.All()) {
            if (other != &player) other->staleHealth.set(player.id);
        }
        return;
    }

    // Die would end it through Release, but only after the death has been announced.
    if (player.taseredLeft > 0) EndTaser(player);
    // He is told too: with less than one point left he reports 0, and has yet to die on his own screen.
    Restore(player, 0, player.armour);
    Die(player, nullptr, 0);
}

void Health::Describe(Player& to, const std::vector<Player*>& players) {
    NetMsg_FullCharacterUpdate update;
    for (const Player* player : players) {
        if (player == &to) continue;
        const HPUpdateInfo entry = player->HealthEntry();
        update.info.push_back(
            {player->id, entry.newHealth, entry.newArmour, player->weapon, CeilToInt(player->drugsLeft)});
    }
    if (!update.info.empty()) roster.Send(to, update);
}

void Health::Release(Player& player) {
    if (player.taseredLeft > 0) EndTaser(player);
    if (std::exchange(player.drugsLeft, 0) > 0) roster.TellAll(ServerCommand::Drugs, player.id, 0);
    player.hurtBy.reset();
    player.hold.reset();
}

void Health::Update(float elapsedSeconds) {
    for (Player* player : roster.All()) {
        if (RunsOut(player->taseredLeft, elapsedSeconds)) EndTaser(*player);
        // Die clears drugsLeft through Release, so a victim is not healed back to life here. From
        // 40 health, 15 seconds at 4 a second reach 100.
        if (player->drugsLeft > 0 && player->health < fullHealth) {
            player->health = std::min(player->health + drugHealthPerSecond * elapsedSeconds, fullHealth);
            MarkChanged(*player);
        }
        if (RunsOut(player->drugsLeft, elapsedSeconds)) {
            roster.TellAll(ServerCommand::Drugs, player->id, 0);
            roster.Tell(*player, ServerCommand::DrugsOver);
        }
    }
    if (!staleReports.Passed(elapsedSeconds)) return;
    for (Player* player : roster.All()) SendStaleHealth(*player);
}

void Health::Die(Player& victim, const Player* killer, int weapon) {
    roster.Broadcast(NetMsg_DeathMessage{killer ? killer->id : 0, weapon, victim.id});
    for (Player* helper : roster.All()) {
        // A cop earns an assist for a robber whom he hurt or tasered, and who then died by another
        // hand or his own.
        if (helper == killer || !helper->IsCop() || !victim.IsRobber() || !victim.hurtBy[helper->id]) continue;
        helper->inventory.Earn(assistReward);
        roster.Tell(*helper, ServerCommand::Assist);
    }
    // Must come after the loop, because it empties hurtBy.
    Release(victim);
}

void Health::EndTaser(Player& player) {
    player.taseredLeft = 0;
    roster.TellAll(ServerCommand::Tasered, player.id, 0);
}

/// Whoever is not told of it by the message that caused it gets it a moment later, together with other such changes.
void Health::MarkChanged(const Player& player) {
    for (Player* other : roster.All()) other->staleHealth.set(player.id);
}

void Health::SendStaleHealth(Player& to) {
    if (to.staleHealth.none()) return;
    NetMsg_HPUpdate update{roster.NextStamp(), HPReason::Silent};
    for (const Player* player : roster.All()) {
        if (to.staleHealth[player->id]) update.info.push_back(player->HealthEntry());
    }
    // Clears the marks of players no longer on the roster too, for whom no entry was added.
    to.staleHealth.reset();
    roster.Send(to, update);
}

}  // namespace corvadine::server
