/*
 * Keeps a character's health, stuns, posture and fall, and passes each change on to the animator,
 * the colliders, the status display or the server. isPlayer and isAI choose the path: the player
 * skips the animation, an AI also drives its rigid body and its reactions, and a remote player has
 * neither set. Damage runs through GiveDamage into Survive or Die, while ToggleDeath makes the
 * body fall. Changes of movement and posture end in UpdateIKPos, so that the weapon follows the
 * new pose.
 */
#include "player/character/character_info.h"

#include "core/game_manager.h"
#include "core/mode.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "player/character/character_parameters.h"
#include "player/character/ragdoll_controller.h"
#include "player/movement/fp_controller.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {
namespace {

namespace parameter = CharacterParameter;

// The capsule, in metres. The player's own side is thinner, so that he can shoot past them.
constexpr float lowCapsuleCenter = 0.55f;
constexpr float lowCapsuleHeight = 1.1f;
constexpr float comradeRadius = 0.15f;
constexpr float strangerRadius = 0.25f;

/// Multiples of an AI's walking speed, by MovementType.
constexpr float paceFactors[] = {0, 1, 3.5f, 4};
/// Changes of movement closer together than this may leave the animation behind.
constexpr float movementSettleSeconds = 0.5f;

/// The server's reason for a loss of health that the client worked out by itself.
constexpr int ownDamageReason = 2;
/// From this step on a multiplayer site is being robbed.
constexpr int robberyStep = 2;

}  // namespace

// Other methods rely on these checks: they use the animator unguarded for everyone but the player,
// and the rigid body and collider unguarded for an AI.
void CharacterInfo::Validate(Wiring& wiring) const {
    if (isPlayer) return;
    wiring.Require(animator, "animator");
    wiring.Require(ragdollController, "ragdollController");
    if (isAI) wiring.Require(rigidBody && charCollider, "rigidBody and charCollider");
}

// Takes the full measures that SetCapsuleLow restores and IsCrouching compares with. A height of 0
// means that they have not been taken yet.
void CharacterInfo::OnCreate() {
    if (!charCollider) return;
    defColliderCenter = charCollider->Center().y;
    defColliderHeight = charCollider->Height();
}

void CharacterInfo::Start() {
    if (GameManager* manager = GameManager::Instance()) id = manager->GetCharacterID();
}

void CharacterInfo::OnEnable() {
    currentMovement = MovementType::idle;
    ikFireAnimationBullets = 0;
    if (isPlayer) return;

    // Undoes the SetSolid(false) of an earlier death, which would otherwise leave him without
    // collisions.
    SetSolid(true);
    if (isAI) {
        charCollider->SetRadius(isAI->SameTeam() ? comradeRadius : strangerRadius);
        // One who went back to the pool as a ragdoll still has his animator's flags.
        animator->SetBool(parameter::Blinded, false);
        ClearRagdoll();
    }
    if (mpJobId != noJob && MPJobs::Instance()->jobsInfo[mpJobId]->jobStep >= robberyStep) ToggleHide(true);
    if (InMultiplayer()) ToggleTasered(false);
}

void CharacterInfo::OnDisable() {
    ClearRagdoll();
}

// Health

void CharacterInfo::GiveDamage(float damage, Object* enemy, bool hpOnly) {
    // Nothing at all happens to an immune character, not even a reaction to the hit.
    if (IsImmuneTo(enemy)) return;

    // Taken before health drops, so that a hit on one already dead does not count as another
    // death, unless he is an AI that is not yet marked dead.
    const bool wasAlive = IsAlive();
    // With 30 armour, 50 damage leaves no armour and takes 20 health; with hpOnly all 50 come off
    // health. Negative armour absorbs nothing.
    const float absorbed = hpOnly ? 0 : std::min(damage, std::max(currentArmour, 0.f));
    currentArmour -= absorbed;
    currentHealth = std::max(currentHealth - (damage - absorbed), 0.f);

    if (IsAlive()) {
        Survive(enemy);
    } else if (wasAlive || (isAI && !isAI->IsDead())) {
        Die();
    }
    // Comes after both values are settled, and is sent whether he survived or died.
    if (isPlayer && InMultiplayer()) MPClient::Instance()->SendHPUpdate(currentHealth, currentArmour, ownDamageReason);
}

// A pedestrian takes no damage from anyone, an AI teammate none from the player. With a null enemy
// only the first rule can apply.
bool CharacterInfo::IsImmuneTo(const Object* enemy) const {
    if (!isAI) return false;
    return isAI->IsPedestrianOnly() || (enemy && enemy == GameManager::Instance()->Player && isAI->SameTeam());
}

void CharacterInfo::Survive(Object* enemy) {
    // Drops the push of a blast that he survived, so that it cannot throw his body when a later
    // hit kills him.
    explosionForce = {};
    if (isAI) {
        isAI->GetHit(enemy);
    } else if (isPlayer) {
        StatsUI::Instance()->ShowBloodScreen();
        ShowPlayerHealth();
        GameManager::Instance()->OnPlayerGetHit(enemy);
    }
}

void CharacterInfo::Die() {
    if (isAI) {
        isAI->GetDead();
        GameManager::Instance()->OnPlayerKill();
    } else if (isPlayer) {
        GameManager::Instance()->OnPlayerDeath();
    }
}

// Stores the value as it is, without a limit and without calling Die, even at 0.
void CharacterInfo::SetHealth(float health) {
    currentHealth = health;
    ShowPlayerHealth();
}

void CharacterInfo::SetArmour(float armour) {
    currentArmour = armour;
    ShowPlayerHealth();
}

void CharacterInfo::ShowPlayerHealth() const {
    if (isPlayer) StatsUI::Instance()->UpdateHealth(currentHealth, currentArmour);
}

void CharacterInfo::SendShotInfo(Object* enemy, int shooterId, bool hit) const {
    if (isPlayer) StatsUI::Instance()->ShowShootingDirection(enemy, shooterId, hit);
}

// Death

void CharacterInfo::ToggleDeath(Vec3 force) {
    if (isPlayer) return;

    // Clears what was still pending, so that no old movement or shot plays when the animator is
    // next in charge.
    for (std::string_view trigger : parameter::movements) animator->ResetTrigger(trigger);
    for (std::string_view trigger : {parameter::Fire, parameter::Jump, parameter::Hit}) animator->ResetTrigger(trigger);
    for (std::string_view flag : {parameter::Aim, parameter::Crouching, parameter::Tasered}) {
        animator->SetBool(flag, false);
    }
    // The Tasered flag had to be cleared by hand above, because a stopped StayStunned never
    // reaches the line that clears it.
    gettingTasered.Stop();
    SetSolid(false);

    // One who is down already gives his ragdoll back first.
    const bool fromFall = ragdollController->fromFall;
    ClearRagdoll();
    // fromFall is carried across StopRagdoll and must be back in place before StartRagdoll.
    ragdollController->fromFall = fromFall;
    ragdollController->ragdoll = GameManager::Instance()->GetFreeRagdoll();
    ragdollController->StartRagdoll(force);
}

void CharacterInfo::AfterPlayerRevive() {
    SetSolid(true);
    ChangeMovement(MovementType::idle);
    ClearRagdoll();
}

void CharacterInfo::ClearRagdoll() {
    if (ragdollController) ragdollController->StopRagdoll();
}

// Everyone with a collider has it switched, but only an AI's rigid body changes too. Gravity goes
// off with the collisions, since a body that touches nothing would otherwise drop through the
// ground.
void CharacterInfo::SetSolid(bool solid) {
    if (charCollider) charCollider->SetEnabled(solid);
    if (!isAI) return;
    rigidBody->SetDetectsCollisions(solid);
    rigidBody->SetKinematic(!solid);
    rigidBody->useGravity = solid;
}

// Stuns

void CharacterInfo::GetTasered(float time, Object* enemy) {
    Stun(gettingTasered, parameter::Tasered, time, enemy);
}

void CharacterInfo::GetBlinded(float time, Object* enemy) {
    Stun(gettingBlinded, parameter::Blinded, time, enemy);
}

// A new stun of the same kind replaces the old one instead of adding to it: 3 seconds, renewed
// after 2, end at 5. The stopped one never calls AfterTasered. Tasering and blinding have handles
// of their own and can overlap.
void CharacterInfo::Stun(RoutineHandle& stun, std::string_view flag, float seconds, Object* enemy) {
    if (!isAI) return;
    stun.Stop();
    ChangeMovement(MovementType::idle);
    stun = Run(StayStunned(&stun, flag, seconds, enemy));
}

Routine CharacterInfo::StayStunned(RoutineHandle* stun, std::string_view flag, float seconds, Ref<Object> enemy) {
    animator->SetBool(flag, true);
    co_await Seconds(seconds);
    animator->SetBool(flag, false);
    // He must no longer count as stunned when he reacts.
    *stun = {};
    isAI->AfterTasered(enemy);
}

void CharacterInfo::ToggleTasered(bool val) {
    if (isPlayer) return;
    animator->SetBool(parameter::Tasered, val);
    StopReload();
}

bool CharacterInfo::IsTasered() const {
    return animator && animator->GetBool(parameter::Tasered);
}

// Movement

void CharacterInfo::ChangeMovement(MovementType type) {
    // Comes before the player's early return, so his current and last movement are recorded as
    // well.
    lastMovement = std::exchange(currentMovement, type);
    if (isPlayer) return;

    for (std::string_view trigger : parameter::movements) animator->ResetTrigger(trigger);
    // The type is the index into both movements and paceFactors, so both must keep the order of
    // the enum: jogging sets the third trigger and 3.5 times the walking speed.
    animator->SetTrigger(parameter::movements[static_cast<int>(type)]);
    if (isAI && isAI->IsLive()) isAI->AdjustMovement(paceFactors[static_cast<int>(type)]);
    UpdateIKPos(false);

    // Two changes 0.2 seconds apart plan one repeat, half a second later. It sets the trigger of
    // whatever movement is current by then, and while it is pending no second one is planned.
    if (Time::Now() - lastMovementChange < movementSettleSeconds && !fixStuckMovementTimer) {
        fixStuckMovementTimer = Run(FixStuckMovement());
    }
    lastMovementChange = Time::Now();
}

Routine CharacterInfo::FixStuckMovement() {
    co_await Seconds(movementSettleSeconds);
    ChangeMovement(currentMovement);
}

void CharacterInfo::ToggleHide(bool hide) {
    if (isPlayer) return;
    animator->ResetTrigger(parameter::Hide);
    animator->SetTrigger(hide ? parameter::Hide : parameter::Idle);
    SetCapsuleLow(hide);
}

void CharacterInfo::ToggleCrouch(bool val) {
    if (isPlayer) return;
    animator->SetBool(parameter::Crouching, val);
    animator->SetTrigger(currentMovement == MovementType::walking ? parameter::Walking : parameter::Idle);
    SetCapsuleLow(val);
    UpdateIKPos(false);
}

void CharacterInfo::SetCapsuleLow(bool low) {
    // Before he has been created there is no full height to come back to.
    if (!charCollider || defColliderHeight == 0) return;
    // The low capsule still stands on the ground: its centre at 0.55 less half of its height of
    // 1.1 puts the lower end at 0.
    charCollider->SetCenter({0, low ? lowCapsuleCenter : defColliderCenter, 0});
    charCollider->SetHeight(low ? lowCapsuleHeight : defColliderHeight);
}

bool CharacterInfo::IsCrouching() const {
    if (isPlayer) return fp_controller && fp_controller->IsCrouching();
    // Hiding lowers the capsule without setting the flag, so the height is checked too. Comparing
    // floats exactly works because SetCapsuleLow puts back the stored value itself.
    return animator->GetBool(parameter::Crouching) ||
           (charCollider && defColliderHeight != 0 && charCollider->Height() != defColliderHeight);
}

void CharacterInfo::TriggerJump() {
    if (!isPlayer) {
        animator->SetTrigger(parameter::Jump);
    } else if (InMultiplayer()) {
        mpJumpToggle = true;
    }
}

void CharacterInfo::ToggleHit() {
    if (isPlayer) return;
    animator->SetInteger(parameter::HitNo, Random("bodies").Range(1, 3));
    animator->SetTrigger(parameter::Hit);
}

}  // namespace corvadine
