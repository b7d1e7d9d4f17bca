#include "core/game_manager.h"
#include "core/layers.h"
#include "core/mode.h"
#include "core/tags.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "player/effects/breakable_pane.h"
#include "player/effects/taser_wire.h"
#include "player/weapons/grenade.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/target_hit_info.h"

namespace corvadine {
namespace {

using ProjectileType = WeaponInfo::ProjectileType;

constexpr LayerMask shotLayers = ~MaskOf(Layer::VehicleColliderFC, Layer::CameraObstacle);
constexpr LayerMask ignoreLayers =
    ~MaskOf(Layer::VehicleColliderFC, Layer::PlayerPosition, Layer::IgnoreRaycast, Layer::CameraObstacle);

constexpr int pelletCount = 6;
/// How far each pellet may stray from the last, for each unit of recoil.
constexpr float spreadPerRecoil = 0.003f;
constexpr float leastShotgunRecoil = 10;

constexpr float impactSeconds = 0.9f;
/// The entry of the impact list whose bodies a bullet pushes, and the newtons with which it does.
constexpr int looseSurface = 2;
constexpr float bulletPush = 150;

/// Metres within which a launched grenade goes off without flying, and from the eye to where a flight starts.
constexpr float pointBlank = 10;
constexpr float launcherLength = 1.5f;
constexpr float launchForce = 4;

/// Pellets stray to alternate sides, each from where the last one went.
Vec3 Stray(Vec3 direction, float recoil, int pellet) {
    const auto offset = [&] { return Random("aim").Range(0.f, recoil * spreadPerRecoil); };
    return Normalized(direction + Vec3{-offset(), offset(), -offset()} * (pellet % 2 == 0 ? 1.f : -1.f));
}

}  // namespace

std::optional<CastHit> ShootingController::CastShot(Vec3 direction, float reach) const {
    return CastRay(weapsCamera->position(), direction, reach, shotLayers, Triggers::Ignore);
}

std::optional<CastHit> ShootingController::FireRay(Vec3 direction, float reach) {
    std::optional<CastHit> hit = CastShot(direction, reach);
    // A pane shatters only once, so the ray goes on at most once through each.
    while (hit) {
        BreakablePane* pane = hit->object().Get<BreakablePane>();
        if (!pane || !pane->Shatter(hit->point)) break;
        hit = CastShot(direction, reach);
    }
    return hit;
}

void ShootingController::BulletHits(const WeaponInfo& weapon) {
    std::vector<TargetHitInfo> report;
    Vec3 direction = weapsCamera->transform().Forward();
    for (int ray = 0; ray < (weapon.isShotgun ? pelletCount : 1); ++ray) {
        Recoiling(weapon.isShotgun ? std::max(weapon.recoil, leastShotgunRecoil) : weapon.recoil);
        if (weapon.isShotgun) direction = Stray(direction, weapon.recoil, ray);

        const std::optional<CastHit> hit = FireRay(direction, weapon.reachDistance);
        if (weapon.projectileType == ProjectileType::GunGrenade) {
            LaunchGrenade(hit);
            continue;
        }
        if (weapon.projectileType == ProjectileType::TaserWire) {
            FireTaserWire(weapon, direction, hit);
        } else if (hit) {
            ShowImpact(*hit);
        }
        report.emplace_back();
        if (!hit) continue;
        const CastHit struck = InMultiplayer() ? CheckCover(*hit) : *hit;
        report.back() = {.transform = struck.object(), .point = struck.point, .damage = weapon.damage};
    }
    GameManager::Instance()->OnPlayerShoot(report);
}

void ShootingController::ShowImpact(const CastHit& hit) {
    const auto surfaces = std::span(bulletImpactEffects).first(bulletImpactEffects.size() - 2);
    const auto surface = std::ranges::find(surfaces, hit.object().Tag(), &ImpactEffects::SurfaceTag);
    ImpactEffects& effects = surface == surfaces.end() ? bulletImpactEffects.back() : *surface;
    effects.Spawn(hit.point, hit.normal, impactSeconds);

    RigidBody* body = hit.collider->Body();
    if (body && &effects == &bulletImpactEffects[looseSurface]) body->AddForce(transform().Forward() * bulletPush);
}

void ShootingController::FireTaserWire(const WeaponInfo& weapon, Vec3 direction, const std::optional<CastHit>& hit) {
    if (hit) bulletImpactEffects[bulletImpactEffects.size() - 2].Spawn(hit->point, hit->normal, impactSeconds);
    const Vec3 muzzle = weapon.muzzleFlash->position();
    GameManager::Instance()->GetFreeTaserWire().Deploy(muzzle,
                                                       hit ? hit->point : muzzle + direction * weapon.reachDistance);
}

void ShootingController::LaunchGrenade(const std::optional<CastHit>& hit) {
    // A blast that started on the surface itself would reach through it.
    constexpr float standOff = 0.05f;
    Grenade& grenade = GameManager::Instance()->GetFreeGunGrenade();
    if (hit && hit->distance < pointBlank) return grenade.Explode(hit->point + hit->normal * standOff);

    const Transform& eye = weapsCamera->transform();
    grenade.LocalThrow(eye.Position() + eye.Forward() * launcherLength, eye.EulerAngles(), eye.Forward(), launchForce);
}

// A ray passes through the back of a wall, so one who has pushed his eye into it is caught by the ray coming back.
CastHit ShootingController::CheckCover(const CastHit& hit) const {
    if (!hit.HasTag(Tag::Character) && !hit.HasTag(Tag::Car)) return hit;
    const auto cover = CastLine(hit.point, weapsCamera->position(), ignoreLayers, Triggers::Ignore);
    return cover && !cover->HasTag(Tag::Player) ? *cover : hit;
}

}  // namespace corvadine
