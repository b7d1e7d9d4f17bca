#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace corvadine {

class Animator;
class FP_Controller;

/// Plays the first-person hands and weapon. A reload or a put-away lasts as long as its animation, so the rules ask
/// here when one is done.
class WeapsAnimations final : public Component {
public:
    Ref<FP_Controller> playerController;
    /// Sways the whole rig, raises it and lowers it.
    Ref<Animator> mainAnimator;
    /// Those of the weapon in hand and of the hands that hold it.
    Ref<Animator> weapsAnimator;
    Ref<Animator> handsAnimator;

    void Activate();
    void Deactivate();

    void ShowWeapon();
    void HideWeapon();
    bool HideDone();

    void ReloadWeapon();
    bool ReloadDone() const;
    void FinishReloading();
    void EmptyShotgunReload(int ammo);
    /// Whether `ammo` shells have gone in by now.
    bool ShotgunReloadDone(int ammo, bool empty);
    /// Unless `done`, the pump follows.
    void FinishShotgunReloading(bool done);

    void ShotWeapon();
    /// Draws the arm back.
    void ShotGrenade();
    void ThrowGrenade();

private:
    enum class Motion { Unknown, Quiet, Walking, Running, Jumping };

    void Validate(Wiring& wiring) const override;
    void OnDisable() override;
    void StepUpdate() override;

    void CancelActions();
    void AnimStateChange();
    void Enter(Motion newMotion);
    void ClassifyMotion();
    void PlayMotion();
    void AdvanceGrenadeCycle();

    void TriggerHands(std::string_view trigger);
    void ClearHandsTrigger(std::string_view trigger);
    void SetShells(int ammo, bool empty);

    Motion motion = Motion::Unknown;
    /// The rig's triggers have yet to be set for the motion.
    bool animStateChanged = false;
    bool reloading = false;
    bool changingWeapon = false;
    /// The rig's playback speed when not walking; it builds up as he starts to run.
    float animSpeed = 1;

    bool waitingGrenadeThrow = false;
    /// Seconds until the rig comes back after a throw, and then until it walks again.
    float grenadeReload = 0;
    float afterGrenadeReload = 0;
};

}  // namespace corvadine
