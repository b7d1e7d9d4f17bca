/*
 * Takes what a client says of his weapon, his reloads and his shots, checks it, and shows it to
 * the players around him. A shot runs in a fixed order: a round leaves the inventory, the hits
 * become damage, the viewers get one message with the new health, and then deaths and rewards are
 * settled. The seenFiring sets link a shot to the end of its burst, so that the end goes to those
 * who were shown the firing.
 */
#include "server/game/gunfire.h"

#include <algorithm>
#include <utility>

#include "platform/base/lists.h"

namespace corvadine::server {
namespace {

bool IsFirearm(int weapon) {
    return weapon > 0 && weapon < MPWeaponsData::grenadeLauncher;
}

std::size_t RaysOf(int weapon) {
    constexpr int shotguns[] = {8, 9};
    return Contains(shotguns, weapon) ? 6 : 1;
}

}  // namespace

void Gunfire::OnWeaponChange(Player& player, int weapon) {
    // The number is checked before the exchange stores it, so an unknown weapon leaves the old one
    // in hand. Choosing the same weapon again tells nobody.
    if (!MPWeaponsData::IsWeaponOrHands(weapon) || std::exchange(player.weapon, weapon) == weapon) return;
    roster.TellAll(ServerCommand::WeaponChanged, player.id, weapon, &player);
}

void Gunfire::OnReload(const Player& player, int shells) {
    if (shells < 0 || shells >= 2 * reloadLoadedMark) return;
    for (Player* viewer : roster.All()) {
        if (viewer == &player || !Roster::CanSee(*viewer, player.Position())) continue;
        if (Roster::HasMessagesToSpare(*viewer)) roster.Tell(*viewer, ServerCommand::Reloaded, player.id, shells);
    }
}

void Gunfire::OnShot(Player& shooter, const NetMsg_ShootingInfo& shot) {
    if (!shot.shooting) return EndBurst(shooter);
    if (!shooter.IsAlive() || shooter.taseredLeft > 0) return;
    // A launcher's round is counted, and does its harm, when it explodes.
    if (shooter.weapon == MPWeaponsData::grenadeLauncher) return Relay(shooter, {});
    // FireRound indexes its arrays by weapon - 1, so the range check must come first: weapon 0
    // would give index -1.
    if (!IsFirearm(shooter.weapon) || !shooter.inventory.FireRound(shooter.weapon)) return;

    const std::vector<Player*> victims = ApplyHits(shooter, shot.hits);
    Relay(shooter, victims);
    for (Player* victim : victims) health.SettleAttack(shooter, *victim, shooter.weapon);
}

void Gunfire::EndBurst(const Player& shooter) {
    const NetMsg_ShootingInfo end{.forPlayer = shooter.id, .time = roster.NextStamp()};
    for (Player* viewer : roster.All()) {
        if (viewer->seenFiring[shooter.id]) roster.Send(*viewer, end);
        viewer->seenFiring.reset(shooter.id);
    }
}

std::vector<Player*> Gunfire::ApplyHits(Player& shooter, std::vector<int> hits) {
    // Cuts the report to what one shot can hit: ten ids from weapon 8 become six, and from weapon
    // 1 just one. An id may come twice, as two rays in one body.
    hits.resize(std::min(hits.size(), RaysOf(shooter.weapon)));
    std::vector<Player*> victims;
    for (int id : hits) {
        Player* victim = roster.Find(id);
        if (!victim || victim == &shooter || !health.MayHurt(shooter, *victim)) continue;
        if (shooter.weapon == MPWeaponsData::taser) {
            health.Taser(shooter, *victim);
        } else {
            health.Hurt(shooter, *victim, MPWeaponsData::weapons[shooter.weapon].damage);
            // Each ray does full damage, but the victim is listed once, so that his death is
            // settled once. Rays after the fatal one fail MayHurt.
            AddUnique(victims, victim);
        }
    }
    return victims;
}

/// Every shot goes reliably: one that overtook another would make the client drop the other's damage.
void Gunfire::Relay(Player& shooter, const std::vector<Player*>& victims) {
    const bool kills = !std::ranges::all_of(victims, &Player::IsAlive);
    std::vector<Player*> viewers;
    for (Player* viewer : roster.All()) {
        const bool isParty = viewer == &shooter ? !victims.empty() : Contains(victims, viewer);
        const bool isBystander =
            viewer != &shooter && viewer->IsSpawned() && Roster::CanSee(*viewer, shooter.Position());
        // A viewer left out here keeps his staleHealth marks, and Health::Update tells him later.
        if (!isParty && !(isBystander && (kills || Roster::HasMessagesToSpare(*viewer)))) continue;
        ResetStampIfOld(*viewer, shooter);
        viewers.push_back(viewer);
    }

    // The stamp is taken after those of the resets above, which are sent first.
    NetMsg_ShootingInfo shot{.forPlayer = shooter.id, .shooting = true, .time = roster.NextStamp()};
    std::ranges::transform(victims, std::back_inserter(shot.hpUpdate), &Player::HealthEntry);
    for (Player* viewer : viewers) {
        roster.Send(*viewer, shot);
        viewer->seenFiring.set(shooter.id, viewer != &shooter);
        for (const Player* victim : victims) viewer->staleHealth.reset(victim->id);
    }
}

/// When the clock has come almost full circle since a shooter's last shot, a client takes his next for a late one.
/// The end of a burst is never dropped, and brings its stamp up to date.
void Gunfire::ResetStampIfOld(Player& viewer, const Player& shooter) {
    const double lastHeard = std::exchange(viewer.lastShotHeard[shooter.id], roster.Now());
    if (roster.Now() - lastHeard < maxLocalTime / 2) return;
    roster.Send(viewer, NetMsg_ShootingInfo{.forPlayer = shooter.id, .time = roster.NextStamp()});
}

}  // namespace corvadine::server
