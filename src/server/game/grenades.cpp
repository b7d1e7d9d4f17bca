/*
 * Follows frag and stun grenades from throw to blast, and settles whom each blast reaches. When a
 * fuse runs out, the thrower's client is asked what was hit; its confirmation sets off the blast,
 * and without one in time the grenade explodes hitting nobody. Impact grenades are not tracked and
 * explode on their confirmation. Clients only name the hits: who may be hurt, and by how much, is
 * worked out here.
 */
#include "server/game/grenades.h"

#include <algorithm>

#include "platform/base/lists.h"

namespace corvadine::server {
namespace {

constexpr float fuseSeconds = 4;
constexpr float answerSeconds = 2;
constexpr float blastMetres = 10;
/// The share of a blast that gets into a vehicle.
constexpr float shelteredShare = 0.5f;

int WeaponOf(int kind) {
    if (kind == GrenadeKind::Impact) return MPWeaponsData::grenadeLauncher;
    return kind == GrenadeKind::Frag ? MPWeaponsData::fragGrenade : MPWeaponsData::stunGrenade;
}

/// A grenade does its weapon's damage for each metre that one stands inside its blast.
float DamageAt(int kind, float metres) {
    // With a blast of 10 metres, someone 4 metres away takes 6 times the weapon's damage, and
    // someone at 10 or beyond takes none.
    return MPWeaponsData::weapons[WeaponOf(kind)].damage * std::max(blastMetres - metres, 0.0f);
}

}  // namespace

void Grenades::OnThrow(Player& thrower, NetMsg_GrenadeThrowInfo info) {
    if (info.grenadeType != GrenadeKind::Frag && info.grenadeType != GrenadeKind::Stun) return;
    const int weapon = WeaponOf(info.grenadeType);
    // `FireRound` comes last, so that a throw refused for another reason never reaches the
    // ammunition.
    if (!thrower.IsSpawned() || !IsInWorld(info.firstPosition) || !thrower.inventory.FireRound(weapon)) return;
    thrown.push_back({thrower.id, info.grenadeId, info.grenadeType, info.firstPosition, fuseSeconds});

    info.playerId = thrower.id;
    info.ammo = std::min(thrower.inventory.Rounds(weapon), 255);
    roster.BroadcastInCity(info, &thrower);
}

void Grenades::OnSamples(const Player& thrower, const std::vector<OtherPositionsInfo>& samples) {
    for (const OtherPositionsInfo& sample : samples) {
        for (Grenade& grenade : thrown) {
            // The latest position is the one from which `Explode` measures the damage.
            if (grenade.thrower == thrower.id && grenade.id == sample.id) grenade.position = sample.position;
        }
    }
}

void Grenades::OnConfirmation(Player& thrower, const NetMsg_GrenadeConfirmation& confirmation) {
    if (confirmation.type == GrenadeKind::Impact) {
        if (!confirmation.position || !IsInWorld(*confirmation.position) || !thrower.IsSpawned()) return;
        if (!thrower.inventory.FireRound(MPWeaponsData::grenadeLauncher)) return;
        return Explode({thrower.id, 0, GrenadeKind::Impact, *confirmation.position}, confirmation.hits);
    }
    const auto asked = std::ranges::find_if(thrown, [&](const Grenade& grenade) {
        // `answerLeft` is above 0 only between the end of the fuse and the deadline, so an early
        // or late confirmation finds nothing.
        return grenade.thrower == thrower.id && grenade.id == confirmation.id && grenade.answerLeft > 0;
    });
    if (asked == thrown.end()) return;
    Explode(*asked, confirmation.hits);
    thrown.erase(asked);
}

// Has to run while the thrower is still in the roster, because `Explode` looks him up without a
// check. His grenades go off at once and hit nobody.
void Grenades::Release(const Player& thrower) {
    for (const Grenade& grenade : thrown) {
        if (grenade.thrower == thrower.id) Explode(grenade, {});
    }
    std::erase_if(thrown, [&](const Grenade& grenade) { return grenade.thrower == thrower.id; });
}

void Grenades::Update(float elapsedSeconds) {
    for (Grenade& grenade : thrown) {
        // The answer is counted down before the fuse, so that a wait begun in this step keeps its
        // full 2 seconds. With a fuse of 4 seconds, an unanswered grenade goes off about 6 seconds
        // after the throw.
        if (RunsOut(grenade.answerLeft, elapsedSeconds)) Explode(grenade, {});
        if (!RunsOut(grenade.fuseLeft, elapsedSeconds)) continue;
        grenade.answerLeft = answerSeconds;
        roster.Tell(*roster.Find(grenade.thrower), ServerCommand::GrenadeFuse, grenade.thrower, grenade.id);
    }
    std::erase_if(thrown, [](const Grenade& grenade) { return grenade.fuseLeft == 0 && grenade.answerLeft == 0; });
}

std::vector<Player*> Grenades::PlayersReached(const Player& thrower, const std::vector<Hit>& hits) {
    std::vector<Player*> reached;
    const auto add = [&](int id) {
        Player* player = roster.Find(id);
        if (player && health.MayHurt(thrower, *player)) AddUnique(reached, player);
    };
    for (const Hit& hit : hits) {
        if (hit.type == Hit::Character) add(hit.id);
        // A hit on a vehicle reaches everyone seated in it. Seats that lead to no player are
        // skipped, and somebody named twice is still hurt once.
        if (hit.type == Hit::Vehicle && fleet.Find(hit.id)) std::ranges::for_each(fleet.Find(hit.id)->seats, add);
    }
    return reached;
}

void Grenades::Explode(const Grenade& grenade, const std::vector<Hit>& hits) {
    Player& thrower = *roster.Find(grenade.thrower);
    // A stun grenade only names those whom it reaches, and their own clients work out how blind they are.
    const bool harms = grenade.kind != GrenadeKind::Stun;
    std::vector<Player*> victims;
    for (Player* player : PlayersReached(thrower, hits)) {
        const float exposure = fleet.VehicleOf(*player) ? shelteredShare : 1;
        const float damage = exposure * DamageAt(grenade.kind, Distance(player->Position(), grenade.position));
        // Harmful grenades pass over those out of range, while a stun grenade keeps all whom
        // `PlayersReached` returns, whatever the distance.
        if (harms && damage == 0) continue;
        if (harms) health.Hurt(thrower, *player, damage);
        victims.push_back(player);
    }

    NetMsg_GrenadeExplosion verdict{grenade.kind, roster.NextStamp(), grenade.thrower, grenade.id};
    if (grenade.kind == GrenadeKind::Impact) verdict.position = grenade.position;
    // The entries are read after `Hurt` has run on every victim, so the verdict carries their
    // health after the blast.
    std::ranges::transform(victims, std::back_inserter(verdict.hpUpdate), &Player::HealthEntry);
    roster.BroadcastInCity(verdict);
    if (!harms) return;
    for (Player* victim : victims) {
        // The verdict has just told the city this victim's health, so the marks that it is stale
        // can go.
        for (Player* viewer : roster.All()) viewer->staleHealth.reset(victim->id);
        health.SettleAttack(thrower, *victim, WeaponOf(grenade.kind));
    }
}

}  // namespace corvadine::server
