/*
 * Moves the weapon and the left hand of a character through shots, pumps, reloads and throws. Each
 * move is a routine that glides objects between local poses frame by frame; in between,
 * UpdateIKPos sets the resting pose. The routine handles and the weapon's reloading flag tell what
 * is going on: a shot ends a reload, and a reload ends a shot, a pump or a throw. A shot or throw
 * must clear its own handle before it calls UpdateIKPos, which otherwise leaves the pose alone.
 */
#include "core/game_manager.h"
#include "core/mode.h"
#include "net/model/records.h"
#include "net/wire/combat_messages.h"
#include "platform/animation/animator.h"
#include "platform/base/lists.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/character/character_parameters.h"
#include "player/character/ik_controller.h"
#include "player/character/low_weapon_info.h"
#include "player/weapons/grenade.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {
namespace {

namespace parameter = CharacterParameter;

// Pumping a shotgun after a shot, in seconds and metres.
constexpr float shotgunShortReloadDelay = 0.5f;
constexpr float shotgunShortReloadTime = 0.4f;
constexpr float shotgunShortReloadDistance = -0.1f;
constexpr int forwardPumpingModel = 9;

/// The steps of a throw that follow the release.
constexpr int followThroughSteps = 3;
constexpr float emptyHandSeconds = 0.2f;

// The target is local, so it depends on the parent that the object has during the glide.
struct Move {
    Ref<Object> object;
    Pose to;
};

/// Takes objects from where they are to new local poses, all in the same time.
Routine Glide(std::vector<Move> moves, float seconds) {
    // The starting poses are read when the glide runs, so it carries on from wherever an
    // interrupted move left the objects.
    std::vector<Pose> starts;
    for (const Move& move : moves) {
        starts.push_back({move.object->transform().LocalPosition(), move.object->transform().LocalRotation()});
    }
    // With a duration of 0 the loop is skipped: nothing moves and nothing is divided by zero.
    for (float time = 0; time < seconds;) {
        co_await NextFrame();
        time += Time::Delta();
        for (int i = 0; i < Count(moves); ++i) {
            const Pose pose = Lerp(starts[i], moves[i].to, time / seconds);
            moves[i].object->transform().SetLocalPose(pose.position, pose.rotation);
        }
    }
}

/// Frees the left hand, so that the weapon can move under it.
void LetGo(LowWeaponInfo& weapon, Object& leftHand) {
    weapon.StopBlending();
    // The hand becomes a sibling of the weapon, so the weapon no longer carries it along and both
    // step poses are relative to the same parent.
    leftHand.SetParent(weapon.object().Parent());
}

// One Glide for both keeps hand and weapon in time. It gets copies of the poses, so the step
// itself is not needed afterwards.
Routine PlayStep(LowWeaponInfo& weapon, Object& leftHand, const FireAnimStepInfo& step) {
    return Glide({{weapon.object(), step.weapon}, {leftHand, step.leftHand}}, step.time);
}

}  // namespace

void CharacterInfo::SetWeapon(LowWeaponInfo* weapon) {
    if (isPlayer) return;
    // Must come before currentWeapon changes, because StopReload clears the reloading flag of the
    // weapon that is still in hand.
    StopReload();
    // Giving him the same weapon again lets a shot or throw under way finish.
    if (weapon != currentWeapon) StopWeaponMoves();
    currentWeapon = weapon;
    animator->SetInteger(parameter::Weapon, weapon ? weapon->id : LowWeaponInfo::Unarmed);
    if (InMultiplayer()) ToggleAim(weapon != nullptr);
    if (object().IsActive()) UpdateIKPos(true);
}

void CharacterInfo::StopWeaponMoves() {
    ikFireAnimation.Stop();
    // A stopped PlayFireAnimation cannot count these down, and leftovers would lengthen the next
    // shot.
    ikFireAnimationBullets = 0;
    shotgunShortReload.Stop();
    throwAnimation.Stop();
}

void CharacterInfo::UpdateIKPos(bool firstTime) {
    if (!ikController) return;
    // Checked before the running moves, so losing the weapon switches the IK off even in the
    // middle of one.
    if (!currentWeapon) return ikController->DeactivateIK();
    // A recorded shot or throw has the hands for now, and ends by coming here.
    if (ikFireAnimation || throwAnimation) return;
    currentWeapon->UpdateIKPos(currentMovement, IsAiming(), IsCrouching(), firstTime);
    ikController->ActivateIK();
}

void CharacterInfo::ToggleAim(bool val) {
    if (isPlayer) return;
    // Counts as a change of movement, so a ChangeMovement within the next half second is repeated
    // by FixStuckMovement.
    lastMovementChange = Time::Now();
    animator->SetBool(parameter::Aim, val);
    if (!ikController) return;

    if (isAI && currentWeapon && currentWeapon->id == LowWeaponInfo::Firearm) {
        ikController->aiming = val;
        // Lowering the weapon leaves the old target in place, which is why IsAimingAtDeadBody asks
        // IsAiming as well.
        if (!val) return;
        ikController->target = isAI->GetAggressiveAI()->GetTarget();
        ikController->targetIsPlayer = isAI->GetAggressiveAI()->TargetIsPlayer();
    } else if (InMultiplayer()) {
        ikController->aiming = val;
    }
}

bool CharacterInfo::IsAiming() const {
    return animator && animator->GetBool(parameter::Aim);
}

bool CharacterInfo::IsAimingAtDeadBody(const Object* deadBody) const {
    return IsAiming() && ikController && ikController->target == deadBody;
}

void CharacterInfo::SetAimAngle(float angle) {
    if (!ikController) return;
    const bool running = currentMovement == MovementType::running;
    // With the default settings an angle of 10 becomes -15 + 10 = -5, while 40 becomes 25 and is
    // cut to 15.
    ikController->aimAngle = running ? 0 : Clamp(aimDiff + angle, aimClamp.x, aimClamp.y);
    ikController->applyOffset = !running && !IsCrouching();
}

// Firing

void CharacterInfo::ToggleFire() {
    if (!currentWeapon) return;
    StopReload();
    if (currentWeapon->customFireAnimation) {
        // A shot during the animation only raises the count and does not start the steps again.
        ++ikFireAnimationBullets;
        if (!ikFireAnimation) ikFireAnimation = Run(PlayFireAnimation());
    } else {
        animator->SetTrigger(parameter::Fire);
    }
    if (currentWeapon->shotgun) {
        // Each shot starts the wait anew, so shots less than half a second apart are followed by a
        // single pump.
        shotgunShortReload.Stop();
        shotgunShortReload = Run(PumpShotgun());
    }
}

Routine CharacterInfo::PlayFireAnimation() {
    LetGo(*currentWeapon, *ikController->leftHandIK);
    for (const FireAnimStepInfo& step : currentWeapon->fireAnimSteps) {
        co_await PlayStep(*currentWeapon, *ikController->leftHandIK, step);
    }
    // Holds the last pose for one frame per counted shot: three shots hold it for three frames,
    // and shots that arrive meanwhile add to that.
    for (; ikFireAnimationBullets > 0; --ikFireAnimationBullets) co_await NextFrame();
    ikFireAnimation = {};
    UpdateIKPos(false);
}

Routine CharacterInfo::PumpShotgun() {
    co_await Seconds(shotgunShortReloadDelay);
    const HandIKInfo grip = currentWeapon->handIKInfo[1];
    // Model 9 gets -0.1 * -1, so the hand first goes 0.1 m forward; with the others it goes 0.1 m
    // back. Either way the pump is over about 0.9 seconds after the shot.
    const float travel = shotgunShortReloadDistance * (currentWeapon->wid == forwardPumpingModel ? -1 : 1);
    const HandIKInfo pulled{grip.position + Vec3::forward * travel, grip.rotation};
    co_await Glide({{ikController->leftHandIK, pulled}}, shotgunShortReloadTime / 2);
    co_await Glide({{ikController->leftHandIK, grip}}, shotgunShortReloadTime / 2);
}

// Reloading

void CharacterInfo::ToggleReload(int ammo, bool loaded) {
    if (!currentWeapon || currentWeapon->reloading || !object().IsActive()) return;
    // The shot and throw handles must be cleared first, or UpdateIKPos would return without
    // setting the pose.
    StopWeaponMoves();
    UpdateIKPos(false);
    currentWeapon->StopBlending();
    currentWeapon->reloading = true;
    reloadAnimation.Stop();
    // Weapons other than shotguns pass 0 shells, so their hand steps run once, without repeats or
    // shell sounds.
    reloadAnimation = Run(PlayReload(currentWeapon->shotgun ? ammo : 0, loaded));
}

void CharacterInfo::StopReload() {
    // Callers need not check for a reload themselves: without one this returns and leaves the pose
    // untouched.
    if (!currentWeapon || !currentWeapon->reloading) return;
    currentWeapon->reloading = false;
    reloadAnimation.Stop();
    UpdateIKPos(false);
}

Routine CharacterInfo::PlayReload(int shells, bool loaded) {
    const Ref<LowWeaponInfo> weapon = currentWeapon;
    if (!weapon->shotgun) weapon->ReloadSound(false);
    co_await Glide({{weapon->object(), weapon->reloadWeapInfo.pose}}, weapon->reloadWeapInfo.time);

    const int stepCount = Count(weapon->reloadHandSteps);
    for (int step = 0, shellsIn = 0; step < stepCount; ++step) {
        const ReloadHandStepInfo& hand = weapon->reloadHandSteps[step];
        co_await Glide({{ikController->leftHandIK, hand.pose}}, hand.time);
        if (shells < 1) continue;

        // Steps are counted from the end. With six steps and two shells, steps 0 to 2 run twice,
        // with a sound at step 1. Step 3 then ends the reload if one is `loaded`; otherwise it
        // makes the other sound and steps 4 and 5 follow.
        const int stepsLeft = stepCount - step - 1;
        if (stepsLeft == 4) {
            weapon->ReloadSound(false);
        } else if (stepsLeft == 3 && ++shellsIn < shells) {
            // The loop's own increment turns this into 0, the first step for the next shell.
            step = -1;
        } else if (stepsLeft == 2) {
            if (loaded) break;
            weapon->ReloadSound(true);
        }
    }
    StopReload();
}

// Throwing

void CharacterInfo::ThrowGrenade(const NetMsg_GrenadeThrowInfo& info) {
    if (!currentWeapon || !currentWeapon->grenade || !object().IsActive()) return;
    StopWeaponMoves();
    throwAnimation = Run(PlayThrow(info));
}

// Takes its own copy of the message, because the routine goes on after ThrowGrenade and its
// reference are gone.
Routine CharacterInfo::PlayThrow(NetMsg_GrenadeThrowInfo info) {
    const Ref<LowWeaponInfo> weapon = currentWeapon;
    LetGo(*weapon, *ikController->leftHandIK);
    weapon->Shoot();
    int stepsLeft = Count(weapon->fireAnimSteps);
    for (const FireAnimStepInfo& step : weapon->fireAnimSteps) {
        co_await PlayStep(*weapon, *ikController->leftHandIK, step);
        // With five steps the grenade leaves the hand after the second, when three are left. With
        // three steps or fewer this never holds.
        if (--stepsLeft == followThroughSteps) ReleaseGrenade(info);
    }
    co_await Seconds(emptyHandSeconds);
    // ReleaseGrenade hid the weapon; it appears again only if there is ammunition left.
    weapon->weapRenderer->SetEnabled(info.ammo != 0);
    throwAnimation = {};
    UpdateIKPos(false);
}

void CharacterInfo::ReleaseGrenade(const NetMsg_GrenadeThrowInfo& info) {
    currentWeapon->weapRenderer->SetEnabled(false);
    // Any other kind just vanishes from the hand, and no flying grenade is fetched for it.
    if (info.grenadeType != GrenadeKind::Frag && info.grenadeType != GrenadeKind::Stun) return;

    GameManager& manager = *GameManager::Instance();
    Grenade& grenade = info.grenadeType == GrenadeKind::Frag ? manager.GetFreeGrenade() : manager.GetFreeStunGrenade();
    const Transform& hand = currentWeapon->transform();
    grenade.SetMultiplayerId(info.grenadeId, info.playerId);
    grenade.UpdateMultiplayerPosition(info.firstPosition, hand.EulerAngles(), 0);
    grenade.MultiplayerThrow(hand.Position(), hand.EulerAngles());
}

}  // namespace corvadine
