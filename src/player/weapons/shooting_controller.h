#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/singleton.h"
#include "player/effects/impact_effects.h"
#include "player/weapons/weapon_info.h"

namespace corvadine {

class AudioSource;
class FP_Button;
class FP_CameraLook;
class WeapsAnimations;
class WeapsManager;
struct CastHit;
struct Sprite;

/// The local player's firing loop: it reads the fire and reload buttons, shoots, throws and reloads, and shows the
/// sights.
class ShootingController final : public Singleton<ShootingController> {
public:
    /// The entries of `shotButtonSprites`.
    enum ButtonPicture : int { BulletPicture, FragPicture, StunPicture, buttonPictureCount };

    Ref<FP_Button> shotButton;
    Ref<FP_Button> reloadButton;
    Ref<Image> shotButtonImage;
    std::array<std::shared_ptr<const Sprite>, buttonPictureCount> shotButtonSprites;
    Ref<Image> scopeButton;

    Ref<Image> theDot;
    Ref<Image> crosshair;
    Ref<Image> crosshit;
    /// The view through the scope, which is open while this is enabled.
    Ref<Image> scopeBig;

    Ref<WeapsManager> weapsManager;
    Ref<WeapsAnimations> weapsAnimations;
    Ref<FP_CameraLook> cameraLook;
    Ref<AudioSource> gunAudio;
    /// Every shot and throw starts here and goes the way that it faces.
    Ref<Object> weapsCamera;

    /// The surfaces by tag, of which the third is pushed by bullets; then the taser's; then the one for anything else.
    std::vector<ImpactEffects> bulletImpactEffects;

    /// A burst is under way.
    bool shooting = false;

    /// Ends whatever the weapon in hand was doing.
    void CleanWeapon();
    void StopShooting();
    void ShowControls();
    void HideControls();

    void SniperScopeButtonPressed();
    void ShowSniperScope();
    void HideSniperScope();
    bool ScopeActive() const;
    static bool CanViewScope(const WeaponInfo& weapon) { return weapon.weapIndex == WeaponIndex::sniperRifle; }

    /// Flashes the hit marker.
    void ShowHitCrosshair();

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override { CleanWeapon(); }
    void Start() override;
    void Update() override;
    void OnDisable() override;

    bool Shoot() const;
    bool Reload();
    bool IsReadyAgain(const WeaponInfo& weapon) const;
    void PullTrigger(WeaponInfo& weapon);
    void Fire(WeaponInfo& weapon);
    void PlaySound(const SoundPtr& sound);
    static void ShowAmmo(const WeaponInfo& weapon);

    std::optional<CastHit> CastShot(Vec3 direction, float reach) const;
    /// The same for a shot, which shatters the panes of glass in its way and goes on through them.
    std::optional<CastHit> FireRay(Vec3 direction, float reach);
    void BulletHits(const WeaponInfo& weapon);
    void ShowImpact(const CastHit& hit);
    void FireTaserWire(const WeaponInfo& weapon, Vec3 direction, const std::optional<CastHit>& hit);
    void LaunchGrenade(const std::optional<CastHit>& hit);
    CastHit CheckCover(const CastHit& hit) const;

    void ResetSights();
    void Recoiling(float recoil);
    Routine ShrinkCrosshair();
    Routine FadeHitMarker();

    void WindUpGrenade(WeaponInfo& weapon);
    void LetGoOfGrenade(const WeaponInfo* weapon);
    Routine ThrowGrenade(float force);

    bool CanReload(const WeaponInfo& weapon) const;
    void StartReload(WeaponInfo& weapon);
    Routine AwaitReloadAnimation();
    Routine ReloadWeapon(WeaponInfo* weapon);
    Routine ReloadShotgun(WeaponInfo* weapon);
    static void LoadShell(WeaponInfo& weapon);
    void EndShellLoading(WeaponInfo& weapon, bool full);
    void InterruptShellLoading(WeaponInfo& weapon);
    void FinishWithPump(WeaponInfo& weapon);
    Routine LastShotgunBullet(WeaponInfo* weapon, bool empty);
    Routine PlayShotgunSounds(SoundPtr sound, float seconds);
    Routine HideMagBullets(Ref<Object> bullets, float seconds);
    /// Runs a part of a reload, which CleanWeapon will stop.
    void RunReloadPart(Routine part);

    float lastShot = 0;
    /// How far the crosshair is widened, 0..1.
    float recoilAdj = 0;
    /// Seconds for which a grenade has been held ready.
    float grenadeThrowForce = 0;

    bool reloading = false;
    /// Shells are going in one by one; the trigger may cut that short.
    bool shotgunReloading = false;
    /// The reload began with nothing in the magazine.
    bool shotgunEmpty = false;
    std::vector<RoutineHandle> reloadParts;

    RoutineHandle crosshitFade;
    RoutineHandle recoilTimer;
    /// Of the player, sky and UI cameras before the scope opened.
    std::array<float, 3> oldFov{};
};

}  // namespace corvadine
