/*
 * Polls the fire and reload buttons each frame and turns them into shots, grenade throws or
 * reloads of the weapon in hand. A pull of the trigger passes from Update through PullTrigger to
 * Fire, while a grenade is wound up as long as the button is held and thrown by a routine after
 * release. The timestamp lastShot spaces out shots, throws and reloads alike. The flags reloading
 * and shotgunReloading are shared with the reload routines and decide whether the trigger fires,
 * cuts a reload short or does nothing.
 */
#include "player/weapons/shooting_controller.h"

#include "core/game_manager.h"
#include "core/mode.h"
#include "core/profile/sound_setting.h"
#include "hud/shop/weaps_stats_ui.h"
#include "net/client/mp_client.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/time.h"
#include "player/controls/fp_button.h"
#include "player/weapons/grenade.h"
#include "player/weapons/target_hit_info.h"
#include "player/weapons/weaps_animations.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine {
namespace {

/// The force of a throw is the seconds for which the grenade was held.
constexpr float weakestThrow = 0.6f;
// Also the scale of the distance display: 1.25 seconds of holding shows as 0.5.
constexpr float strongestThrow = 2.5f;

// Seconds from the start of the swing until the grenade leaves the hand, and from its report until the hands are free.
constexpr float swingSeconds = 0.1f;
constexpr float followThroughSeconds = 0.35f;

// Metres.
constexpr float throwingHandOffset = 0.1f;
constexpr float throwAimRange = 30;

enum GrenadeSound { ReadySound, ThrowSound };

}  // namespace

void ShootingController::Validate(Wiring& wiring) const {
    wiring.Require(shotButton, "shotButton");
    wiring.Require(reloadButton, "reloadButton");
    wiring.Require(shotButtonImage, "shotButtonImage");
    wiring.RequireCount(shotButtonSprites, buttonPictureCount, "shotButtonSprites");
    wiring.Require(scopeButton, "scopeButton");
    wiring.Require(theDot, "theDot");
    wiring.Require(crosshair, "crosshair");
    wiring.Require(crosshit, "crosshit");
    wiring.Require(scopeBig, "scopeBig");
    wiring.Require(weapsManager, "weapsManager");
    wiring.Require(weapsAnimations, "weapsAnimations");
    wiring.Require(cameraLook, "cameraLook");
    wiring.Require(gunAudio, "gunAudio");
    wiring.Require(weapsCamera, "weapsCamera");
    // Hits are looked up at index 2 and at the last two places, so with fewer than five entries
    // these roles would overlap.
    wiring.RequireAtLeast(bulletImpactEffects, 5, "bulletImpactEffects");
}

void ShootingController::Start() {
    for (ImpactEffects& effects : bulletImpactEffects) effects.Fill();
}

void ShootingController::OnDisable() {
    HideSniperScope();
    ResetSights();
    if (shooting) StopShooting();
    // The stats UI may already be gone when this object is disabled, hence the null check.
    if (WeapsStatsUI* stats = WeapsStatsUI::Instance()) stats->HideGrenadeDistance();
}

// Runs on each enable too. The flags are cleared along with the routines because a stopped reload
// never reaches the lines that would reset them, and a flag left set would block firing or
// reloading.
void ShootingController::CleanWeapon() {
    if (shooting) StopShooting();
    reloading = shotgunReloading = shotgunEmpty = false;
    lastShot = 0;
    // The list is emptied before the first part is stopped, so the loop walks over its own copy.
    for (const RoutineHandle& part : std::exchange(reloadParts, {})) part.Stop();
    gunAudio->Stop();
    const WeaponInfo* weapon = weapsManager->CurrentWeapon();
    if (weapon && weapon->magBullets) weapon->magBullets->SetActive(false);
}

// The first branch needs a weapon, a held button, leave from the manager and no reload. If one of
// these fails, a running burst ends first; otherwise a grenade being held is let go. A held
// grenade is therefore released by a reload or a weapon change as well as by the button.
void ShootingController::Update() {
    WeaponInfo* weapon = weapsManager->CurrentWeapon();
    if (weapon && Shoot() && weapsManager->CanShoot() && !reloading) {
        if (weapon->isGrenade) {
            WindUpGrenade(*weapon);
        } else if (IsReadyAgain(*weapon)) {
            PullTrigger(*weapon);
        }
    } else if (shooting) {
        StopShooting();
    } else if (grenadeThrowForce > 0) {
        LetGoOfGrenade(weapon);
    }
    // Reload() stands first so that the button is polled every frame, even when nothing can be
    // reloaded.
    if (Reload() && weapon && CanReload(*weapon)) StartReload(*weapon);
}

bool ShootingController::Shoot() const {
    return shotButton->IsPressed();
}

bool ShootingController::Reload() {
    return reloadButton->OnRelease();
}

bool ShootingController::IsReadyAgain(const WeaponInfo& weapon) const {
    // With a fireRate of 0.1, a shot at 5.0 seconds allows the next one just after 5.1.
    return Time::Now() - lastShot > weapon.fireRate;
}

void ShootingController::PullTrigger(WeaponInfo& weapon) {
    // Set even when the magazine is empty, so a held button tries again only after fireRate.
    lastShot = Time::Now();
    if (weapon.ammo <= 0) {
        StopShooting();
        // Skips CanReload, whose IsReadyAgain test would fail now that lastShot has just been set.
        if (weapon.totalAmmo > 0) StartReload(weapon);
    } else if (!shotgunReloading) {
        Fire(weapon);
    } else if (weapon.ammo < weapon.maxAmmo - 1) {
        // The loading stops after the shell that is going in.
        reloading = true;
        // ReloadShotgun sees this after its next LoadShell and leaves through
        // InterruptShellLoading; until then reloading blocks the trigger. With a maxAmmo of 8 the
        // loading can be cut short at up to 6 rounds; at 7 the pull is ignored.
        shotgunReloading = false;
    }
}

void ShootingController::Fire(WeaponInfo& weapon) {
    weapon.DecreaseAmmo(1);
    ShowAmmo(weapon);
    weapsAnimations->ShotWeapon();
    PlaySound(Random("sound").Pick(weapon.shotSounds));
    if (weapon.muzzleFlash) weapon.muzzleFlash->Play();
    if (!CanViewScope(weapon)) HideSniperScope();
    BulletHits(weapon);

    // The blast of his own launcher may just have killed him.
    if (weapsManager->CurrentWeapon() != &weapon) return;
    if (!ScopeActive() && weapsManager->weapsCamera->fieldOfView != weapon.cameraFOV) weapsManager->ShowWeapsMenu();
    // Stays false for single-shot weapons, so Update has no burst to stop when the button is
    // released.
    shooting = !weapon.singleShot;
}

void ShootingController::StopShooting() {
    const WeaponInfo* weapon = weapsManager->CurrentWeapon();
    // The flash of a single-shot weapon is left to play out.
    if (weapon && !weapon->singleShot && weapon->muzzleFlash) weapon->muzzleFlash->Stop();
    shooting = false;
    if (InMultiplayer() && MPClient::Instance()) MPClient::Instance()->SendShootingInfo(false, {}, {}, true);
}

void ShootingController::PlaySound(const SoundPtr& sound) {
    if (SoundIsOn()) gunAudio->PlayOneShot(sound);
}

void ShootingController::ShowAmmo(const WeaponInfo& weapon) {
    WeapsStatsUI::Instance()->UpdateWeaponAmmo(weapon.ammo, weapon.totalAmmo);
}

// Hand grenades

void ShootingController::WindUpGrenade(WeaponInfo& weapon) {
    // A force of 0 means that no grenade is held. The fire rate and ammo are checked and the round
    // is taken only on that first frame; later frames just add time.
    if (grenadeThrowForce == 0) {
        if (!IsReadyAgain(weapon) || weapon.ammo <= 0) return;
        lastShot = Time::Now();
        weapon.DecreaseAmmo(1);
        ShowAmmo(weapon);
        weapsAnimations->ShotGrenade();
        PlaySound(weapon.shotSounds[ReadySound]);
    }
    grenadeThrowForce += Time::Delta();
    WeapsStatsUI::Instance()->ShowGrenadeDistance(grenadeThrowForce / strongestThrow);
}

void ShootingController::LetGoOfGrenade(const WeaponInfo* weapon) {
    WeapsStatsUI::Instance()->ShowGrenadeDistance(grenadeThrowForce / strongestThrow);
    if (grenadeThrowForce < weakestThrow) {
        // A short tap keeps counting after the release: let go at 0.2 seconds, the grenade leaves
        // only once about 0.4 more have passed, because Update calls this again each frame.
        grenadeThrowForce += Time::Delta();
        return;
    }
    // Zeroed before the throw starts, or the next frame would throw again.
    const float force = std::exchange(grenadeThrowForce, 0);
    // The hand may hold something else by now, in which case there is no throw.
    if (!weapon || !weapon->isGrenade) return WeapsStatsUI::Instance()->HideGrenadeDistance();

    lastShot = Time::Now();
    weapsAnimations->ThrowGrenade();
    PlaySound(weapon->shotSounds[ThrowSound]);
    Run(ThrowGrenade(force));
}

// The force comes as an argument because the member is already back at 0 and may be counting for
// the next grenade.
Routine ShootingController::ThrowGrenade(float force) {
    co_await Seconds(swingSeconds);
    WeapsStatsUI::Instance()->HideGrenadeDistance();
    const WeaponInfo* weapon = weapsManager->CurrentWeapon();
    // Checked anew, since the weapon may have changed during the swing.
    if (!weapon || !weapon->isGrenade) co_return;

    GameManager& manager = *GameManager::Instance();
    const Ref<Grenade> grenade =
        weapon->weapIndex == WeaponIndex::stunGrenade ? manager.GetFreeStunGrenade() : manager.GetFreeGrenade();
    const Transform& eye = weapsCamera->transform();
    const Vec3 start = eye.Position() + eye.Right() * throwingHandOffset;
    const auto aimedAt = CastShot(eye.Forward(), throwAimRange);
    // The grenade starts beside the eye, so its direction is turned towards the point in the
    // centre of the view. With nothing in range it flies parallel to the view. A hold of 4 seconds
    // throws with 2.5.
    grenade->LocalThrow(start, aimedAt ? Normalized(aimedAt->point - start) : eye.Forward(),
                        Clamp(force, weakestThrow, strongestThrow));

    co_await Seconds(positionsUpdateRate);
    if (InMultiplayer()) {
        MPClient::Instance()->SendGrenadeThrowInfo(*grenade);
    } else {
        GameManager::Instance()->OnPlayerShoot({});
    }

    co_await Seconds(followThroughSeconds);
    // Bare hands are chosen only if this same grenade is still held, none are left and no other
    // change is under way.
    if (weapsManager->CurrentWeapon() == weapon && weapon->ammo <= 0 && !weapsManager->changingWeapon) {
        weapsManager->SelectWeapon(WeaponIndex::bareHands);
    }
}

}  // namespace corvadine
