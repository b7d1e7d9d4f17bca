/*
 * Supplies grenades, taser wires, ragdolls and crash sounds from pools, and works out whom an
 * explosion reaches. The pools must pass ValidatePools and be filled by FillPools before the
 * GetFree calls can rely on them. An explosion takes its effect from a pool through SetOff. In
 * single player GetExplosionHits then gathers the colliders in range, Exposure drops the sheltered
 * ones, and singlePlayer applies the damage. In other modes the Create methods stop after the
 * effect.
 */
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/mode.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "platform/base/lists.h"
#include "platform/physics/casts.h"
#include "platform/scene/time.h"
#include "player/character/ragdoll.h"
#include "player/effects/grenade_explosion.h"
#include "player/effects/sfx_autoplay.h"
#include "player/effects/taser_wire.h"
#include "player/weapons/blast.h"
#include "player/weapons/grenade.h"
#include "player/weapons/target_hit_info.h"

namespace corvadine {
namespace {

// VehicleCollider is in both masks: a car can be hit by a blast and can also shelter what is
// behind it. Character is only in this one, so people never shield each other.
constexpr LayerMask explosionCollectLayers = MaskOf(Layer::Character, Layer::VehicleCollider);
constexpr LayerMask explosionObscureLayers =
    MaskOf(Layer::VehicleCollider, Layer::Default, Layer::InteriorCollider, Layer::Terrain);
/// What a car in the way multiplies the squared distance by.
constexpr float carShielding = 2.5f;

constexpr float crashSoundGapSeconds = 0.15f;

// Grenades are matched on both ids together, so the same grenadeId under two players stays
// distinct. The first match wins, and the result is null when the pool holds none.
Grenade* FindById(const EffectPool<Grenade>& pool, int grenadeId, int playerId) {
    for (const Ref<Grenade>& grenade : pool.Members()) {
        if (grenade->GetMultiplayerGrenadeId() == grenadeId && grenade->GetMultiplayerPlayerId() == playerId) {
            return grenade;
        }
    }
    return nullptr;
}

GrenadeExplosion& SetOff(EffectPool<GrenadeExplosion>& pool, Vec3 position) {
    GrenadeExplosion& explosion = pool.GetFree();
    explosion.transform().SetPosition(position);
    explosion.Explode();
    return explosion;
}

/// The squared distance at which a collider feels a blast; none if it is sheltered.
std::optional<float> Exposure(const Collider& collider, Vec3 blast) {
    const Vec3 centre = collider.WorldBounds().Center();
    const float sqrDistance = SqrDistance(blast, centre);
    // Within one unit of the blast nothing counts as shelter, and no line is cast.
    if (sqrDistance <= 1) return sqrDistance;

    const auto coverFrom = [&](Vec3 from) {
        const auto hit = CastLine(from, centre, explosionObscureLayers, Triggers::Ignore);
        // The line ends at the collider's own centre and may well strike the object it belongs to.
        // That is not cover, so a hit on collider.Whole() counts as a clear line.
        return hit && &hit->object() != &collider.Whole() ? hit : std::nullopt;
    };
    const auto cover = coverFrom(blast);
    if (!cover) return sqrDistance;
    // One car weakens the blast, and anything else in the way stops it. The second line goes on
    // from where the first one struck, so a wall or another car behind the first car shelters the
    // collider fully.
    if (!cover->HasTag(Tag::Car) || coverFrom(cover->point)) return std::nullopt;
    // Four units behind a car, 16 becomes 40, as if the blast were about 6.3 units away. The
    // result may therefore exceed the square of the range that was searched.
    return sqrDistance * carShielding;
}

}  // namespace

void GameManager::ValidatePools(Wiring& wiring) const {
    wiring.Require(carCrashSounds.build, "carCrashSounds.build");
    wiring.Require(taserWireProjectiles.build, "taserWireProjectiles.build");
    wiring.Require(grenadesPool.build, "grenadesPool.build");
    wiring.Require(stunGrenadesPool.build, "stunGrenadesPool.build");
    wiring.Require(gunGrenadesPool.build, "gunGrenadesPool.build");
    wiring.Require(grenadeExplosions.build, "grenadeExplosions.build");
    wiring.Require(stunGrenadeExplosions.build, "stunGrenadeExplosions.build");
    wiring.Require(ragdollPool.build, "ragdollPool.build");
}

void GameManager::FillPools() {
    carCrashSounds.Fill();
    taserWireProjectiles.Fill();
    grenadesPool.Fill();
    stunGrenadesPool.Fill();
    gunGrenadesPool.Fill();
    grenadeExplosions.Fill();
    stunGrenadeExplosions.Fill();
    ragdollPool.Fill();
}

TaserWire& GameManager::GetFreeTaserWire() {
    return taserWireProjectiles.GetFree();
}

Grenade& GameManager::GetFreeGrenade() {
    return grenadesPool.GetFree();
}

Grenade& GameManager::GetFreeStunGrenade() {
    return stunGrenadesPool.GetFree();
}

Grenade& GameManager::GetFreeGunGrenade() {
    return gunGrenadesPool.GetFree();
}

Ragdoll& GameManager::GetFreeRagdoll() {
    return ragdollPool.GetFree();
}

Grenade* GameManager::GetGrenadeById(int grenadeId, int playerId) const {
    return FindById(grenadesPool, grenadeId, playerId);
}

Grenade* GameManager::GetStunGrenadeById(int grenadeId, int playerId) const {
    return FindById(stunGrenadesPool, grenadeId, playerId);
}

void GameManager::PlayCarCrashSound(Vec3 pos, float vol) {
    // A pile-up reports many crashes at once. Those within 0.15 seconds of the last sound played
    // are dropped, not queued.
    if (Time::Now() - lastSound < crashSoundGapSeconds) return;
    lastSound = Time::Now();

    // The sounds are used in turn, so with four members the index runs 0, 1, 2, 3, 0 and the
    // longest-started one is cut in on first. The pool must have at least one member, for the
    // index and for the remainder below.
    SFXAutoplay& sound = *carCrashSounds.Members()[currentCarCrashSound];
    currentCarCrashSound = (currentCarCrashSound + 1) % Count(carCrashSounds.Members());
    sound.transform().SetPosition(pos);
    sound.object().SetActive(true);
    sound.PlaySFX(vol);
}

void GameManager::CreateGrenadeExplosion(Vec3 position, float range) {
    const GrenadeExplosion& explosion = SetOff(grenadeExplosions, position);
    if (!InSingleplayer()) return;

    // The police hear it wherever it goes off, and whatever it hits.
    const TargetHitInfo noise[] = {{explosion.object(), position}};
    singlePlayer->OnPlayerShoot(noise, false, position);
    std::vector<TargetHitInfo> hits = GetExplosionHits(position, range);
    singlePlayer->ApplyGrenadeExplosionDamage(hits, position);
}

void GameManager::CreateStunGrenadeExplosion(Vec3 position) {
    SetOff(stunGrenadeExplosions, position);
    if (!InSingleplayer()) return;

    std::vector<TargetHitInfo> hits = GetExplosionHits(position, stunGrenadeRange);
    singlePlayer->ApplyStunGrenadeExplosionDamage(position, hits);
}

// Gives one entry for each whole object, though a car or a person may have several colliders in
// the sphere. An object is left out only if all its colliders found are sheltered.
std::vector<TargetHitInfo> GameManager::GetExplosionHits(Vec3 explosionPos, float range) {
    std::vector<TargetHitInfo> hits;
    for (const Ref<Collider>& collider : OverlapSphere(explosionPos, range, explosionCollectLayers)) {
        const std::optional<float> sqrDistance = Exposure(*collider, explosionPos);
        if (!sqrDistance) continue;

        Object* whole = &collider->Whole();
        const auto known = std::ranges::find_if(hits, [&](const TargetHitInfo& hit) { return hit.transform == whole; });
        if (known == hits.end()) {
            hits.push_back({.transform = whole, .sqrDistance = *sqrDistance});
        } else {
            // The most exposed collider decides: if one part gives 9 and another 4, the object is
            // listed once with 4.
            known->sqrDistance = std::min(known->sqrDistance, *sqrDistance);
        }
    }
    return hits;
}

}  // namespace corvadine
