#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "world/ai/waiting_spots.h"

namespace corvadine {

class AICharacterController;
class CarAIPoliceChase;
class CharacterInfo;
class LowWeaponInfo;
class NavAgent;
class RandomSource;
class VehicleInfo;

/// The armed brain of cops, guards and robbers. It picks a target among its enemies, moves as its objective demands,
/// and fires in bursts. It only decides, and casts its sight rays, when its reaction delay has run out.
class AIAggressive final : public Component {
public:
    enum class Objective { None, SearchAndDestroy, Protect, Follow, FallBack };
    enum class TargetType {
        Character,
        Vehicle,  ///< The vehicle that the person sits in.
    };

    static constexpr int noWeapon = -1;

    Ref<AICharacterController> aiCharacterController;
    Ref<CharacterInfo> characterInfo;
    Ref<NavAgent> agent;
    /// The models in its hand, all hidden at first.
    std::vector<Ref<LowWeaponInfo>> weapons;
    /// In metres.
    float defaultShootingDistance = 25;

    Objective objective = Objective::None;
    /// Longer bursts and shorter pauses, until it is reset.
    bool increasedAggressivity = false;
    /// It was surprised, and draws its weapon only at its next decision.
    bool lateAlert = false;
    /// The police car that it came in.
    Ref<CarAIPoliceChase> hasVehicle;
    /// Is sent OnAIDeath.
    Ref<Object> announceAIDeath;

    /// The controller calls this each frame while this brain is in charge.
    void UpdateAggressiveAI();
    /// Forgets its enemies, objective and weapon; not the area that it guards, nor whom it tells of its death.
    void ResetSettings();

    /// A person, who becomes the target if there is none.
    void AddTarget(Object* enemy);
    void SetTarget(Object* enemy);
    /// The person, or the vehicle that he sits in.
    Object* GetTarget() const { return target; }
    bool TargetIsPlayer() const;

    /// An index past the last weapon takes the last.
    void SetWeapon(int id);
    LowWeaponInfo* CurrentWeapon() const { return currentWeapon; }
    /// In metres, until it is reset.
    void SetShootingDistance(float distance);

    void ChangeObjective(Objective newObjective);
    /// What Protect guards: `distance` metres round `area`. With `aim` it keeps its weapon up there, and with `towards`
    /// it faces that point on arriving.
    void SetProtectedArea(Vec3 area, float distance, bool aim, std::optional<Vec3> towards = {});
    void ClearProtectedArea();
    void AlwaysAim(bool aim) { alwaysAim = aim; }
    void SetTargetToFollow(Object* leader) { targetToFollow = leader; }
    /// What FallBack goes to: a point behind the leader.
    void SetToFallback(Object* leader);
    /// A comrade is under attack. It comes if it is only following or standing guard.
    void HelpOther(Object* enemy);

    void GetHit(Object* enemy, bool surprised);
    void OnDeath();
    /// Gets into its car at once if it is nearly there, so that it is not streamed out a step from the door.
    bool UnstreamInVehicle();

private:
    /// On the squared scale of `VehicleInfo::GetSpeed`: a vehicle that is hard to hit.
    static constexpr float fastVehicleSpeed = 100;

    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    /// The character's own chance.
    RandomSource& Dice() const;
    void OnEnable() override;
    void OnDisable() override;

    bool BoardWithin(float distance);
    void TurnOnAttacker(Object& enemy);

    // ai_aggressive_objectives.cpp
    void Decide();
    void TakeFirstObjective();
    void SearchAndDestroy();
    /// These four return false when the decision ends with them.
    bool PursueObjective();
    bool Protect();
    bool Follow();
    bool FallBack();
    void SetRange(float sight, float engagement);
    bool IsInArea(Vec3 point) const;
    void ArriveInArea();
    void KeepWaitingSpot();
    void PauseFromProtect();
    void ReturnToObjective();
    bool IsPaused() const { return pauseFromProtect > 0; }

    // ai_aggressive_combat.cpp
    bool ReTarget();
    bool SwitchToVisibleEnemy();
    void DropDeadTarget();
    void LookForTarget();
    void Fight();
    void Approach();
    void HoldPost();
    void Chase();
    bool ShouldReturnToVehicle() const;
    bool IsFiringBurst() const;
    /// Metres to the target when the sight ray reaches it.
    std::optional<float> SightTarget() const;
    /// Any part of the player counts.
    bool isTarget(const Object& hit) const;
    float TargetSpeed() const;
    Vec3 TargetPosition() const;
    void ShootTarget(float distance);
    int BurstLength() const;
    int RollShot(float distance) const;

    // ai_aggressive_movement.cpp
    bool SetDestination(Vec3 destination);
    bool TakeWaitingSpot(Vec3 destination);
    /// In square metres: along its path, unless it stands or `straight` is set.
    float DistanceLeft(Vec3 point, bool straight = false) const;
    void StandAtEndOfWay();
    void TurnToTarget();
    Routine LookTowards(Vec3 towards);
    bool IsIdle() const;
    void Stand();
    void StandAndAim();
    void Jog();
    void JogTo(Vec3 destination);
    void LowerWeapon();

    /// May hold an enemy twice.
    std::vector<Ref<Object>> targets;
    Ref<Object> target;
    TargetType targetType = TargetType::Character;
    Ref<CharacterInfo> targetCharacter;
    Ref<VehicleInfo> targetVehicle;
    /// In square metres.
    float targetDistance = 0;
    bool targetInShootingRange = false;
    bool targetVisible = false;
    float cooldownRetarget = 0;
    /// Seconds for which a guard does not turn towards a target that he has not seen.
    float aimCooldown = 0;

    /// The reaction delay in seconds.
    float handicap = 0;
    Ref<LowWeaponInfo> currentWeapon;
    int lateAlertWeapon = 0;
    /// Shots left in the burst.
    int shootingAmount = 0;
    /// The length of the sight ray, and in square metres the range within which it stops to fight.
    float shootingDistance = 0;
    float sqrShootingDistance = 0;
    std::optional<float> shootingDistanceRestore;

    /// What it returns to after a spell of Protect.
    Objective tmpObjective = Objective::None;
    bool movingToDestination = false;
    bool backToVehicle = false;
    float heldUpTime = 0;
    Ref<Object> targetToFollow;
    Vec3 fallbackPos;

    Vec3 protectArea;
    /// 0 is no area.
    float protectAreaDistance = 0;
    std::optional<Vec3> protectTowards;
    bool alwaysAim = false;
    /// It guards because a job gave it an area, not on an order or for a spell.
    bool initialProtect = false;
    bool targetInArea = false;
    /// Seconds for which it may leave its area, after which the radius is `originalPDistance` again.
    float pauseFromProtect = 0;
    float originalPDistance = 0;
    std::optional<WaitingSpot> waitingSpot;
};

}  // namespace corvadine
