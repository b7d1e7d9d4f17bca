/*
 * Drives the rig's animator from the player's movement, and the hands' and weapon's animators from
 * the calls of the weapon rules; those two get the same triggers, so they move as one. In each
 * physics step `StepUpdate` classifies the motion, sets the rig's trigger if it changed, adjusts
 * the playback speed and advances the timers of a grenade throw. Reloads, put-aways and throws set
 * flags that hold parts of that work back until they end. The hands and weapon animators must be
 * assigned before anything is triggered on them; until then `StepUpdate` does nothing.
 */
#include "player/weapons/weaps_animations.h"

#include "platform/animation/animator.h"
#include "platform/scene/time.h"
#include "player/movement/fp_controller.h"
#include "player/weapons/weapon_parameters.h"

namespace corvadine {
namespace {

namespace parameter = WeaponParameter;

/// Of the stick's travel. Below it he counts as standing.
constexpr float slowestWalk = 0.1f;
constexpr float jumpPlaybackSpeed = 0.2f;
constexpr float speedUpPerStep = 0.04f;
/// For which the rig stays down after a throw, and then stays out of its walk.
constexpr float grenadePauseSeconds = 1;

bool HasPlayed(const Animator& animator, std::string_view state) {
    return animator.CurrentState().name == state && animator.CurrentState().normalizedTime > 1;
}

/// Whether a running timer has run out in this physics step.
bool RunsOut(float& secondsLeft) {
    // A stopped timer is 0, so true comes back only in the step that takes it there. The clamp
    // makes the comparison with 0 exact.
    if (secondsLeft <= 0) return false;
    secondsLeft = std::max(secondsLeft - Time::step, 0.f);
    return secondsLeft == 0;
}

}  // namespace

void WeapsAnimations::Validate(Wiring& wiring) const {
    wiring.Require(playerController, "playerController");
    wiring.Require(mainAnimator, "mainAnimator");
}

void WeapsAnimations::Activate() {
    SetEnabled(true);
    mainAnimator->object().SetActive(true);
    AnimStateChange();
}

void WeapsAnimations::Deactivate() {
    SetEnabled(false);
    mainAnimator->object().SetActive(false);
}

// A reload or throw that was under way must not go on when the component is enabled again.
// `CancelActions` leaves `changingWeapon` alone, so `AnimStateChange` clears that.
void WeapsAnimations::OnDisable() {
    CancelActions();
    AnimStateChange();
}

void WeapsAnimations::CancelActions() {
    reloading = false;
    waitingGrenadeThrow = false;
    grenadeReload = 0;
    afterGrenadeReload = 0;
}

// The next `StepUpdate` finds the flag set, skips classifying and only clears the rig's triggers;
// the step after that classifies the motion afresh and plays it. Since this also ends a weapon
// change, `HideWeapon` sets `changingWeapon` itself.
void WeapsAnimations::AnimStateChange() {
    changingWeapon = false;
    motion = Motion::Unknown;
    animStateChanged = true;
}

// Raising and lowering

void WeapsAnimations::ShowWeapon() {
    mainAnimator->SetTrigger(parameter::show);
    TriggerHands(parameter::idle);
}

void WeapsAnimations::HideWeapon() {
    // A raise still pending would bring the weapon back up after it was lowered.
    mainAnimator->ResetTrigger(parameter::show);
    if (mainAnimator->CurrentState().name != parameter::hideState) {
        mainAnimator->SetTrigger(parameter::hide);
        TriggerHands(parameter::idle);
    }
    CancelActions();
    changingWeapon = true;
}

// Not a mere question: the call that returns true also ends the change, and swaying with his steps
// resumes.
bool WeapsAnimations::HideDone() {
    if (!HasPlayed(*mainAnimator, parameter::hideState)) return false;
    AnimStateChange();
    return true;
}

// Reloading

void WeapsAnimations::ReloadWeapon() {
    AnimStateChange();
    reloading = true;
    // A trigger left over from a shot or from standing still could cut the reload short.
    for (std::string_view stale : {parameter::idle, parameter::fire, parameter::done}) ClearHandsTrigger(stale);
    TriggerHands(parameter::reload);
}

bool WeapsAnimations::ReloadDone() const {
    return HasPlayed(*handsAnimator, parameter::reloadState);
}

void WeapsAnimations::FinishReloading() {
    reloading = false;
    AnimStateChange();
}

void WeapsAnimations::EmptyShotgunReload(int ammo) {
    SetShells(ammo, true);
}

bool WeapsAnimations::ShotgunReloadDone(int ammo, bool empty) {
    // The hands' clip loops once for each shell, and the whole part of the time counts loops. With
    // `ammo` at 2, a time of 1.9 is too early and 2.1 is enough.
    if (handsAnimator->CurrentState().normalizedTime <= static_cast<float>(ammo)) return false;
    SetShells(ammo, empty);
    return true;
}

void WeapsAnimations::FinishShotgunReloading(bool done) {
    if (done) {
        TriggerHands(parameter::done);
    } else {
        SetShells(0, false);
    }
}

// Firing and throwing

void WeapsAnimations::ShotWeapon() {
    TriggerHands(parameter::fire);
}

void WeapsAnimations::ShotGrenade() {
    // Keeps `PlayMotion` from moving the rig while the arm is back. `ThrowGrenade` drops this flag
    // but starts `grenadeReload`, which holds the rig in the same way.
    waitingGrenadeThrow = true;
    ClearHandsTrigger(parameter::idle);
    ClearHandsTrigger(parameter::throwIt);
    TriggerHands(parameter::fire);
}

void WeapsAnimations::ThrowGrenade() {
    TriggerHands(parameter::throwIt);
    waitingGrenadeThrow = false;
    grenadeReload = grenadePauseSeconds;
    mainAnimator->SetTrigger(parameter::hide);
}

// Swaying with his steps

void WeapsAnimations::StepUpdate() {
    if (!handsAnimator) return;
    // A jump ends only on landing, as motion is not classified in the air. Unknown lets the next
    // line pick a new motion in the same step.
    if (motion == Motion::Jumping && playerController->IsGrounded()) motion = Motion::Unknown;
    if (!animStateChanged && motion != Motion::Jumping && !changingWeapon) ClassifyMotion();
    if (animStateChanged) PlayMotion();
    if (motion != Motion::Jumping) {
        mainAnimator->speed = motion == Motion::Walking ? playerController->GetSpeed() : animSpeed;
    }
    AdvanceGrenadeCycle();
    // From 0 at the start of a run, playback takes about 25 steps to reach full speed.
    animSpeed = Clamp01(animSpeed + speedUpPerStep);
}

void WeapsAnimations::ClassifyMotion() {
    // Asked before the ground test, so a jump on the spot counts as quiet and leaves the rig's
    // speed alone.
    if (playerController->GetSpeed() <= slowestWalk) return Enter(Motion::Quiet);
    if (!playerController->IsGrounded()) return Enter(Motion::Jumping);
    Enter(playerController->IsRunning() ? Motion::Running : Motion::Walking);
}

void WeapsAnimations::Enter(Motion newMotion) {
    if (motion == newMotion) return;
    AnimStateChange();
    // Must follow `AnimStateChange`, which sets the motion to Unknown.
    motion = newMotion;
    if (motion == Motion::Running) animSpeed = 0;
}

void WeapsAnimations::PlayMotion() {
    animStateChanged = false;
    for (std::string_view trigger : {parameter::idle, parameter::walk, parameter::run}) {
        mainAnimator->ResetTrigger(trigger);
    }
    // The change is used up although nothing plays. A walk entered during a throw gets its trigger
    // later, when `AdvanceGrenadeCycle` resets the motion.
    if (grenadeReload != 0 || waitingGrenadeThrow) return;

    switch (motion) {
    case Motion::Quiet:
        mainAnimator->SetTrigger(parameter::idle);
        if (!reloading) TriggerHands(parameter::idle);
        break;
    case Motion::Walking: mainAnimator->SetTrigger(parameter::walk); break;
    case Motion::Running: mainAnimator->SetTrigger(parameter::run); break;
    case Motion::Jumping:
        if (!reloading) mainAnimator->speed = jumpPlaybackSpeed;
        break;
    case Motion::Unknown: break;
    }
}

void WeapsAnimations::AdvanceGrenadeCycle() {
    if (RunsOut(grenadeReload) && !changingWeapon) {
        if (motion == Motion::Running || waitingGrenadeThrow) {
            // Running or with the arm back, he keeps the rig down: one more step on the timer
            // makes it run out again next time, so the test repeats until it passes.
            grenadeReload = Time::step;
        } else {
            ShowWeapon();
            afterGrenadeReload = grenadePauseSeconds;
        }
    }
    // With the motion unknown, the next step enters the walk anew and so triggers it; without this
    // the rig would stay out of it while he walks on.
    if (RunsOut(afterGrenadeReload) && motion == Motion::Walking) motion = Motion::Unknown;
}

void WeapsAnimations::TriggerHands(std::string_view trigger) {
    for (Animator* animator : {handsAnimator, weapsAnimator}) animator->SetTrigger(trigger);
}

void WeapsAnimations::ClearHandsTrigger(std::string_view trigger) {
    for (Animator* animator : {handsAnimator, weapsAnimator}) animator->ResetTrigger(trigger);
}

void WeapsAnimations::SetShells(int ammo, bool empty) {
    for (Animator* animator : {handsAnimator, weapsAnimator}) {
        animator->SetInteger(parameter::ammo, ammo);
        animator->SetBool(parameter::empty, empty);
    }
}

}  // namespace corvadine
