/*
 * Shows and hides the firing controls, opens and closes the sniper scope, and animates the
 * crosshair and hit marker. Opening the scope stores the field of view of three cameras in oldFov
 * and closing it puts them back, so the two must alternate. Each shot widens the crosshair and
 * kicks the camera, and a routine then shrinks it again. A new shot or hit stops the earlier
 * routine first, so that two never drive the same image.
 */
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "player/controls/fp_button.h"
#include "player/movement/fp_camera_look.h"
#include "player/player_controller.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine {
namespace {

// A kick, in pixels of a drag.
constexpr float weakestKick = 2;
constexpr float strongestKick = 200;

// A recoil of 3 widens the crosshair by 0.6; from 5 upwards it is at its full 1.
constexpr float wideningPerRecoil = 0.2f;
/// The crosshair shrinks and the hit marker fades in ticks of this many seconds.
constexpr float tickSeconds = 0.05f;
constexpr float shrinkPerTick = 0.05f;
constexpr float fadePerTick = 0.1f;

/// Degrees.
constexpr float scopeFieldOfView = 15;

// The order must stay fixed, as oldFov is saved and restored by the same index.
std::array<Camera*, 3> ZoomingCameras(const PlayerController& player) {
    return {player.PlayerCamera, player.SkyCamera, player.UICamera};
}

}  // namespace

void ShootingController::ShowControls() {
    // Needs a weapon in hand, as the pointer is not checked.
    const WeaponInfo& weapon = *weapsManager->CurrentWeapon();
    const ButtonPicture picture = weapon.weapIndex == WeaponIndex::fragGrenade   ? FragPicture
                                  : weapon.weapIndex == WeaponIndex::stunGrenade ? StunPicture
                                                                                 : BulletPicture;
    shotButtonImage->SetSprite(shotButtonSprites[picture]);
    shotButton->object().SetActive(true);
    reloadButton->object().SetActive(!weapon.isGrenade && !weapon.isGrenadeGun);
    scopeButton->object().SetActive(CanViewScope(weapon));
    theDot->SetColor(Color::red);
    crosshair->SetEnabled(true);
    HideSniperScope();
}

void ShootingController::HideControls() {
    shotButton->object().SetActive(false);
    reloadButton->object().SetActive(false);
    scopeButton->object().SetActive(false);
    theDot->SetColor(Color::white);
    crosshair->SetEnabled(false);
    ResetSights();
    HideSniperScope();
}

void ShootingController::ResetSights() {
    // Both routines stop before the images are reset, or a later tick would change them again.
    recoilTimer.Stop();
    crosshitFade.Stop();
    crosshair->rect().SetScale(1);
    crosshit->SetEnabled(false);
}

// The scope

void ShootingController::SniperScopeButtonPressed() {
    if (ScopeActive()) {
        HideSniperScope();
    } else {
        ShowSniperScope();
    }
}

bool ShootingController::ScopeActive() const {
    return scopeBig && scopeBig->IsEnabled();
}

void ShootingController::ShowSniperScope() {
    // Opening twice would store the zoomed value in oldFov, and closing would then leave the
    // cameras zoomed.
    if (ScopeActive()) return;
    scopeBig->SetEnabled(true);
    weapsManager->weapsCamera->SetEnabled(false);
    const auto cameras = ZoomingCameras(*weapsManager->playerController);
    for (int i = 0; i < Count(cameras); ++i) oldFov[i] = std::exchange(cameras[i]->fieldOfView, scopeFieldOfView);
}

void ShootingController::HideSniperScope() {
    // Without this, closing a scope that was never opened would set the fields of view to the
    // initial zeros of oldFov.
    if (!ScopeActive()) return;
    scopeBig->SetEnabled(false);
    weapsManager->weapsCamera->SetEnabled(true);
    const auto cameras = ZoomingCameras(*weapsManager->playerController);
    for (int i = 0; i < Count(cameras); ++i) cameras[i]->fieldOfView = oldFov[i];
}

// Recoil and hits

void ShootingController::Recoiling(float recoil) {
    // A recoil of 3 gives a widening of 0.6 and a kick of 3.6. A recoil of 0 is raised to 2, so
    // every shot kicks a little.
    recoil = Clamp(recoil, weakestKick, strongestKick);
    recoilAdj = Clamp01(wideningPerRecoil * recoil);
    const float kick = std::min(recoilAdj + recoil, strongestKick);
    recoilTimer.Stop();
    recoilTimer = Run(ShrinkCrosshair());

    const Vec2 offset = Random("aim").InUnitCircle() * kick;
    const auto atLeastHalf = [&](float value) { return Clamp(std::abs(value), kick / 2, kick); };
    // With a kick of 3.6, the sideways part is 1.8 to 3.6 to either side, and the other part 3.6
    // to 7.2, always positive.
    cameraLook->SetRecoil({Sign(offset.x) * atLeastHalf(offset.x), 2 * atLeastHalf(offset.y)});
}

Routine ShootingController::ShrinkCrosshair() {
    // Shrinks faster while wide: from 1 it drops by 0.1 to 0.9, then by 0.095 to 0.805.
    for (; recoilAdj > 0; recoilAdj -= shrinkPerTick * (recoilAdj + 1)) {
        crosshair->rect().SetScale(1 + recoilAdj);
        co_await Seconds(tickSeconds);
    }
    crosshair->rect().SetScale(1);
}

void ShootingController::ShowHitCrosshair() {
    // A second hit during the fade starts again at full opacity.
    crosshitFade.Stop();
    crosshitFade = Run(FadeHitMarker());
}

Routine ShootingController::FadeHitMarker() {
    crosshit->SetEnabled(true);
    // Fades out over roughly half a second.
    for (float alpha = 1; alpha >= 0; alpha -= fadePerTick) {
        crosshit->SetColor(Color::white.WithAlpha(alpha));
        co_await Seconds(tickSeconds);
    }
    crosshit->SetEnabled(false);
}

}  // namespace corvadine
