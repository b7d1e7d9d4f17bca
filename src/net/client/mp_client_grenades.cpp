/*
 * Keeps grenades in step between the players, from the throw to the damage. A local throw gets an
 * id and is announced to the server. Where a grenade goes off, the client confirms the place and
 * what was hit. The server's explosion message then sets off the local copy and applies the health
 * changes it carries. A grenade is known by its id together with its thrower, so both must travel
 * in each message that refers to one.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/multiplayer.h"
#include "core/tags.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_character_identity.h"
#include "net/sync/mp_client_positions_update.h"
#include "net/wire/combat_messages.h"
#include "player/character/character_info.h"
#include "player/player_position.h"
#include "player/weapons/grenade.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/target_hit_info.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

using Hit = NetMsg_GrenadeConfirmation::Hit;

// Metres.
constexpr float furthestConfirmed = 200;
// A stun grenade is confirmed over a wider radius than a blast, so a target 20 metres away is
// listed for a stun grenade but not for a frag.
constexpr float stunRange = 30;
constexpr float blastRange = 10;
constexpr float impactEffectRange = 5;

// Adds the grenade's own type to the first kind, so the two enumerations must keep the same order.
// Type 0 gives Frag.
int KindOf(const Grenade& grenade) {
    return GrenadeKind::Frag + static_cast<int>(grenade.grenadeType);
}

// Looks up only frag and stun grenades. An impact grenade always gives null here, which is why
// OnGrenadeExplosion has a separate branch for it.
Grenade* FindGrenade(int kind, int id, int thrower) {
    const GameManager& game = *GameManager::Instance();
    if (kind == GrenadeKind::Frag) return game.GetGrenadeById(id, thrower);
    return kind == GrenadeKind::Stun ? game.GetStunGrenadeById(id, thrower) : nullptr;
}

/// Clerks and guards are nothing to the server.
Hit Identify(const Object& target, int myPlayerId) {
    // The local player is recognised by tag and must come first, since the id is then taken from
    // the client and not from a character's network identity.
    if (target.HasTag(Tag::Player)) return {Hit::Character, myPlayerId};
    if (const auto* character = target.Get<CharacterInfo>(); character && character->mpIdentity) {
        return {Hit::Character, character->mpIdentity->owner};
    }
    if (const auto* vehicle = target.Get<VehicleInfo>(); vehicle && vehicle->NetworkRecord()) {
        return {Hit::Vehicle, vehicle->NetworkRecord()->vehicleId};
    }
    return {};
}

}  // namespace

void MPClient::SendGrenadeThrowInfo(Grenade& grenade) {
    const int id = Grenade::GetNewGrenadeId();
    grenade.SetMultiplayerId(id, myPlayerId);
    // A launcher's grenade is not shown to the others until it explodes.
    const bool isHandThrown = KindOf(grenade) != GrenadeKind::Impact;
    // An impact grenade is announced with the kind None and is not added to the positions to sync,
    // so the others get its id but no flight to follow.
    const NetMsg_GrenadeThrowInfo info{.playerId = myPlayerId,
                                       .grenadeId = id,
                                       .grenadeType = isHandThrown ? KindOf(grenade) : GrenadeKind::None,
                                       .firstPosition = grenade.position()};
    SendToServer(info.CustomSerialize(), NetChannel::Reliable);
    if (isHandThrown && clientPositionsUpdate) clientPositionsUpdate->grenadesToSync.emplace_back(grenade);
}

void MPClient::SendGrenadeConfirmation(Grenade* grenade, int auth, int grenadeId) {
    // A caller without a pointer can give the thrower and id instead. Frag is tried first, and
    // once a grenade is found the second pass leaves it alone.
    for (int kind : {GrenadeKind::Frag, GrenadeKind::Stun}) {
        if (!grenade && auth > 0) grenade = FindGrenade(kind, grenadeId, auth);
    }
    if (!grenade) return;
    const int kind = KindOf(*grenade);
    const Vec3 place = grenade->position();
    // An inactive grenade has nothing more to confirm, except an impact grenade, which may already
    // be switched off at this point.
    if (!grenade->object().IsActive() && kind != GrenadeKind::Impact) return;
    // Squared distances avoid a root. At exactly 200 metres the explosion is already too far to
    // confirm.
    if (SqrDistance(place, PlayerPosition::Instance()->position()) >= Square(furthestConfirmed)) return;

    NetMsg_GrenadeConfirmation confirmation{.type = kind, .auth = auth, .id = grenadeId, .position = place};
    const float range = kind == GrenadeKind::Stun ? stunRange : blastRange;
    for (const TargetHitInfo& hit : GameManager::GetExplosionHits(place, range)) {
        // A target that Identify cannot name still adds a default entry, so the length of the list
        // is not the number of players and vehicles hit.
        if (hit.transform) confirmation.hits.push_back(Identify(*hit.transform, myPlayerId));
    }
    SendToServer(confirmation.CustomSerialize(), NetChannel::Reliable);
}

void MPClient::OnPlayerThrowGrenade(const NetMsg_GrenadeThrowInfo& msg) {
    const MPCharacterIdentity* thrower = playersList.Player(msg.playerId).controlledCharacter;
    if (thrower) thrower->characterInfo->ThrowGrenade(msg);
}

void MPClient::OnGrenadeSample(const OtherPositionsInfo& sample) {
    if (Grenade* grenade = FindGrenade(sample.type, sample.id, sample.auth)) grenade->UpdateMultiplayerPosition(sample);
}

void MPClient::OnGrenadeExplosion(const NetMsg_GrenadeExplosion& msg) {
    if (!IsInCity()) return;
    const bool isOwn = msg.auth == myPlayerId;
    std::optional<Vec3> place;
    if (Grenade* grenade = FindGrenade(msg.type, msg.id, msg.auth)) {
        place = grenade->position();
        // The place is read before this, and an inactive grenade is not exploded a second time.
        if (grenade->object().IsActive()) grenade->Explode();
    } else if (msg.type == GrenadeKind::Impact) {
        place = msg.position;
        // The effect is created for other players' grenades only, but the place is kept for the
        // own one as well, because the health update below uses it.
        if (place && !isOwn) GameManager::Instance()->CreateGrenadeExplosion(*place, impactEffectRange);
    }

    const auto isMe = [this](const HPUpdateInfo& entry) { return entry.forPlayer == myPlayerId; };
    if (msg.type == GrenadeKind::Frag || msg.type == GrenadeKind::Impact) {
        HPUpdate(msg.hpUpdate, {msg.auth, HPReason::Attack, FromStamp(msg.time), place});
    } else if (place && std::ranges::any_of(msg.hpUpdate, isMe)) {
        Multiplayer::Instance()->ApplyStunGrenadeDamage(*place);
    }
    // The crosshair needs at least one entry for somebody else. An empty list counts as all mine,
    // so a miss shows nothing, and neither does hitting only oneself.
    if (isOwn && !std::ranges::all_of(msg.hpUpdate, isMe)) ShootingController::Instance()->ShowHitCrosshair();
}

}  // namespace corvadine
