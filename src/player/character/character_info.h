#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "player/character/movement_type.h"

namespace corvadine {

class AICharacterController;
class Animator;
class CapsuleCollider;
class CharacterFootsteps;
class FP_Controller;
class IKController;
class LowWeaponInfo;
class MPCharacterIdentity;
class PlayerController;
class RagdollController;
class RigidBody;
class VehicleInfo;
struct NetMsg_GrenadeThrowInfo;

/// What every human in the city has: health and armour, death, stuns, a way of moving and a weapon in hand.
///
/// The local player is moved and shown in first person, so for him everything about animation, death and stuns does
/// nothing.
class CharacterInfo final : public Component {
public:
    enum class CharacterType { Civilian, StreetCop, JobStaticActor, SWAT, Robber, FBI };
    enum class RobberType { None, RobberGangster, RobberModern, RobberSuit };
    using MovementType = corvadine::MovementType;

    static constexpr int noJob = -1;

    bool visibleToCamera = false;
    float currentHealth = 100;
    float currentArmour = 0;

    Ref<RigidBody> rigidBody;
    Ref<CapsuleCollider> charCollider;
    Ref<Animator> animator;
    Ref<CharacterFootsteps> characterFootsteps;
    Ref<IKController> ikController;
    Ref<RagdollController> ragdollController;

    CharacterType characterType = CharacterType::Civilian;
    RobberType robberType = RobberType::None;

    // Which of these are set says whose character it is.
    Ref<PlayerController> isPlayer;
    Ref<FP_Controller> fp_controller;
    Ref<AICharacterController> isAI;
    Ref<MPCharacterIdentity> mpIdentity;
    /// The multiplayer site on whose staff he is.
    int mpJobId = noJob;

    /// Set until the server has confirmed the player's teleport.
    bool mpTeleportToggle = false;
    /// Set until the player's jump has been sent.
    bool mpJumpToggle = false;

    Ref<LowWeaponInfo> currentWeapon;
    Ref<VehicleInfo> inVehicle;
    /// The door by which the player came into the interior that he is in.
    Ref<Object> inInterior;
    /// Seconds left of the drugs' effect.
    float drugged = 0;
    /// What throws the body if the last hit was a blast that killed.
    Vec3 explosionForce;

    /// Degrees added to a remote player's aim, and the least and the most that his chest then pitches up.
    float aimDiff = -15;
    Vec2 aimClamp{-40, 15};

    int CharacterID() const { return id; }

    // Health
    /// Armour takes the damage first unless it is `hpOnly`.
    void GiveDamage(float damage, Object* enemy, bool hpOnly);
    void SetHealth(float health);
    void SetArmour(float armour);
    float GetHealth() const { return currentHealth; }
    float GetArmour() const { return currentArmour; }
    bool IsAlive() const { return currentHealth > 0; }
    /// Shows the player where a shot came from; `shooterId` is the shooter's CharacterID.
    void SendShotInfo(Object* enemy, int shooterId, bool hit) const;

    // Death
    /// Falls as a ragdoll, pushed by this impulse.
    void ToggleDeath(Vec3 force);
    void AfterPlayerRevive();
    void ClearRagdoll();

    // Stuns
    /// These two stun only AI characters, for `time` seconds.
    void GetTasered(float time, Object* enemy);
    void GetBlinded(float time, Object* enemy);
    bool IsStunned() const { return gettingTasered || gettingBlinded; }
    void ToggleTasered(bool val);
    bool IsTasered() const;

    // Movement
    void ChangeMovement(MovementType type);
    MovementType CurrentMovement() const { return currentMovement; }
    MovementType LastMovement() const { return lastMovement; }
    void UpdateLastMovement() { lastMovement = currentMovement; }
    /// Cowers, as staff do during a robbery.
    void ToggleHide(bool hide);
    void ToggleCrouch(bool val);
    /// Also while hiding.
    bool IsCrouching() const;
    void TriggerJump();
    void ToggleHit();

    // The weapon in hand
    /// The caller shows the new weapon's object and hides the old one.
    void SetWeapon(LowWeaponInfo* weapon);
    /// Gives the weapon the pose that suits what he is doing; at once if it is the `firstTime`.
    void UpdateIKPos(bool firstTime);
    void ToggleAim(bool val);
    bool IsAiming() const;
    bool IsAimingAtDeadBody(const Object* deadBody) const;
    /// A remote player's aim, in degrees above the horizon.
    void SetAimAngle(float angle);
    /// The movement of a shot; LowWeaponInfo::Shoot is its flash and sound.
    void ToggleFire();
    /// For a shotgun `ammo` shells go in, and it is pumped afterwards unless one is `loaded` already.
    void ToggleReload(int ammo, bool loaded);
    void StopReload();
    void ThrowGrenade(const NetMsg_GrenadeThrowInfo& info);

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsImmuneTo(const Object* enemy) const;
    void Survive(Object* enemy);
    void Die();
    void ShowPlayerHealth() const;
    void SetSolid(bool solid);
    void SetCapsuleLow(bool low);

    void Stun(RoutineHandle& stun, std::string_view flag, float seconds, Object* enemy);
    Routine StayStunned(RoutineHandle* stun, std::string_view flag, float seconds, Ref<Object> enemy);
    Routine FixStuckMovement();

    /// Ends a recorded shot, pump or throw where it is.
    void StopWeaponMoves();
    Routine PlayFireAnimation();
    Routine PumpShotgun();
    Routine PlayReload(int shells, bool loaded);
    Routine PlayThrow(NetMsg_GrenadeThrowInfo info);
    void ReleaseGrenade(const NetMsg_GrenadeThrowInfo& info);

    int id = 0;
    MovementType currentMovement = MovementType::idle;
    MovementType lastMovement = MovementType::idle;
    float lastMovementChange = 0;
    RoutineHandle fixStuckMovementTimer;

    float defColliderCenter = 0;
    float defColliderHeight = 0;

    RoutineHandle gettingTasered;
    RoutineHandle gettingBlinded;

    RoutineHandle reloadAnimation;
    RoutineHandle shotgunShortReload;
    RoutineHandle ikFireAnimation;
    RoutineHandle throwAnimation;
    int ikFireAnimationBullets = 0;
};

}  // namespace corvadine
