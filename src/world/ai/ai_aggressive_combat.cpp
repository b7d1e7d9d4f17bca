/*
 * Chooses an enemy, looks for it and fires at it. ReTarget follows a person into and out of a
 * vehicle and drops the dead. LookForTarget runs Approach until the target is near enough or seen,
 * and Fight after that, with targetInShootingRange as the switch between them. targetVisible holds
 * the result of the last sight ray, which later choices and the hit roll rely on. A burst is fired
 * one shot at a time, with handicap as the wait between shots.
 */
#include "core/layers.h"
#include "core/singleplayer.h"
#include "core/tags.h"
#include "platform/math/random.h"
#include "platform/physics/casts.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/character/low_weapon_info.h"
#include "player/player_position.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_police_chase.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr float eyeHeight = 1.5f;
/// How far above a target's origin it aims, or below it for one who is down.
constexpr float aimHeight = 0.5f;
constexpr LayerMask sightLayers =
    ~MaskOf(Layer::VehicleColliderFC, Layer::PlayerPosition, Layer::IgnoreRaycast, Layer::CameraObstacle);

constexpr float newEnemyDelay = 0.3f;
constexpr float retargetInterval = 2;
constexpr float mourningSeconds = 2;
/// Within this many square metres it reacts twice as fast.
constexpr float sqrCloseQuarters = 50;
/// On the squared scale of `VehicleInfo::GetSpeed`: the target is driving off.
constexpr float getawaySpeed = 25;

// A shot is a roll of a die that gains a side for each three metres.
constexpr float metresPerSide = 3;
constexpr int highestHit = 2;
constexpr int shotgunGraze = 3;
// Above the largest die, which has 6 sides, and not equal to shotgunGraze, so it passes neither
// test for a hit.
constexpr int certainMiss = 99;
/// The distance that the rest of a burst is fired at once the target is out of sight.
constexpr float blindFireDistance = 100;

// Gives the first thing on the line, which may lie short of the aim point or beyond it, so callers
// must check that it is the enemy.
std::optional<CastHit> Look(const Object& eyes, Vec3 aimPoint, float range) {
    const Vec3 origin = eyes.position() + Vec3::up * eyeHeight;
    return CastRay(origin, aimPoint - origin, range, sightLayers, Triggers::Ignore);
}

}  // namespace

void AIAggressive::AddTarget(Object* enemy) {
    if (!enemy) return;
    if (!target) SetTarget(enemy);
    targets.emplace_back(enemy);
    targetInShootingRange = false;
    // Replaces whatever delay was left, even a longer one.
    handicap = newEnemyDelay;
}

void AIAggressive::SetTarget(Object* enemy) {
    targetCharacter = enemy ? enemy->Get<CharacterInfo>() : nullptr;
    // An enemy without a CharacterInfo is no target. Both references are set or cleared together,
    // so code that has checked target goes on to use targetCharacter.
    target = targetCharacter ? enemy : nullptr;
    targetType = TargetType::Character;
    // ReTarget may call back into this method through DropDeadTarget. That ends because each round
    // takes the dead enemy off the list. A dead player stays the target.
    if (target && !targetCharacter->IsAlive() && !TargetIsPlayer()) ReTarget();
}

bool AIAggressive::TargetIsPlayer() const {
    return targetCharacter && targetCharacter->isPlayer;
}

bool AIAggressive::ReTarget() {
    // A burst is finished on the target that it began with.
    if (!target || shootingAmount > 0) return false;
    if (!targetCharacter->IsAlive() && !TargetIsPlayer()) {
        DropDeadTarget();
    } else if (targetType == TargetType::Vehicle && targetCharacter->object().IsActive()) {
        target = targetCharacter->object();
        targetType = TargetType::Character;
    } else if (targetCharacter->inVehicle && target != &targetCharacter->inVehicle->object()) {
        targetVehicle = targetCharacter->inVehicle;
        target = targetVehicle->object();
        targetType = TargetType::Vehicle;
    } else {
        return SwitchToVisibleEnemy();
    }
    return true;
}

bool AIAggressive::SwitchToVisibleEnemy() {
    if (targetVisible || targets.size() < 2 || Time::Now() - cooldownRetarget < retargetInterval) return false;
    // Takes the first match in list order, not the nearest. The distance test comes before the ray
    // to save casts.
    const auto seen = std::ranges::find_if(targets, [&](const Object* enemy) {
        if (!enemy || !enemy->IsActive()) return false;
        if (SqrDistance(enemy->position(), position()) >= Square(defaultShootingDistance)) return false;
        const float height = enemy->HasTag(Tag::Player) ? aimHeight : eyeHeight;
        const std::optional<CastHit> hit = Look(object(), enemy->position() + Vec3::up * height, shootingDistance);
        return hit && &hit->object() == enemy;
    });
    if (seen == targets.end()) return false;
    SetTarget(*seen);
    // Only a switch starts the interval; a search that finds nobody may be repeated at the next
    // call.
    cooldownRetarget = Time::Now();
    return true;
}

void AIAggressive::DropDeadTarget() {
    // Removes every copy of the dead enemy, and also the null entries, which the search below
    // would dereference.
    std::erase_if(targets, [&](const Object* enemy) { return !enemy || enemy == &targetCharacter->object(); });
    const auto nearest = std::ranges::min_element(
        targets, {}, [&](const Object* enemy) { return SqrDistance(enemy->position(), position()); });
    SetTarget(nearest == targets.end() ? nullptr : nearest->get());
    aimCooldown = mourningSeconds;
    if (tmpObjective != Objective::None) ReturnToObjective();
}

std::optional<float> AIAggressive::SightTarget() const {
    const bool down =
        targetType == TargetType::Character && (targetCharacter->IsCrouching() || !targetCharacter->IsAlive());
    const Vec3 aimPoint = target->position() + Vec3::up * (down ? -aimHeight : aimHeight);
    const std::optional<CastHit> hit = Look(object(), aimPoint, shootingDistance);
    return hit && isTarget(hit->object()) ? std::optional(hit->distance) : std::nullopt;
}

bool AIAggressive::isTarget(const Object& hit) const {
    return &hit == target || (target->HasTag(Tag::Player) && hit.HasTag(Tag::Player));
}

float AIAggressive::TargetSpeed() const {
    // A person on foot counts as standing still, so he is never driving off nor harder to hit for
    // his speed.
    return targetType == TargetType::Vehicle ? targetVehicle->GetSpeed() : 0;
}

Vec3 AIAggressive::TargetPosition() const {
    return target->position() + Vec3::down * (TargetIsPlayer() ? PlayerPosition::centreHeight : 0);
}

void AIAggressive::LookForTarget() {
    if (targetInShootingRange) {
        Fight();
    } else {
        Approach();
    }
}

bool AIAggressive::IsFiringBurst() const {
    return shootingAmount > 0 && characterInfo->IsAiming();
}

void AIAggressive::Fight() {
    // targetVisible is still the result of the previous look here. An enemy out of range and out
    // of sight is given up without a new ray, once any burst is over.
    if (targetDistance > sqrShootingDistance && !targetVisible) {
        if (IsFiringBurst()) return ShootTarget(blindFireDistance);
        targetInShootingRange = false;
        if (objective == Objective::SearchAndDestroy) Jog();
        return;
    }

    const std::optional<float> distance = SightTarget();
    targetVisible = distance.has_value();
    if (targetVisible) {
        if (characterInfo->IsAiming()) ShootTarget(*distance);
        // If it was already standing and aiming, the delay set by ShootTarget must stand.
        // Otherwise it takes up its stance first and waits half a second to a second.
        if (characterInfo->IsAiming() && IsIdle()) return;
        StandAndAim();
        handicap = Dice().Range(0.5f, 1.f);
    } else if (IsFiringBurst()) {
        // With targetVisible false, RollShot makes each of these shots a miss.
        ShootTarget(blindFireDistance);
    } else if (objective == Objective::Protect && (movingToDestination || !targetInArea)) {
        HoldPost();
    } else if (objective == Objective::Protect || objective == Objective::SearchAndDestroy) {
        Chase();
    }
}

void AIAggressive::HoldPost() {
    if (!IsIdle() && !movingToDestination) {
        if (alwaysAim) characterInfo->ToggleAim(true);
        Stand();
    }
    handicap = Dice().Range(0.4f, 0.8f);
}

void AIAggressive::Chase() {
    handicap = increasedAggressivity ? Dice().Range(0.2f, 0.6f) : Dice().Range(0.4f, 0.8f);
    // Within about 7 metres, a delay of 0.4 to 0.8 becomes 0.2 to 0.4.
    if (targetDistance < sqrCloseQuarters) handicap /= 2;
    // JogTo lowers the weapon only if it finds a way, so it is done here for both cases.
    LowerWeapon();
    JogTo(TargetPosition());
    targetInShootingRange = false;
}

void AIAggressive::Approach() {
    if (ShouldReturnToVehicle()) {
        JogTo(hasVehicle->position());
        backToVehicle = true;
    } else if (targetDistance > sqrShootingDistance) {
        // The sight ray may reach further than the stopping range, so an enemy seen beyond that
        // range is fought from here.
        targetInShootingRange = targetVisible = SightTarget().has_value();
        if (targetVisible) {
            StandAndAim();
        } else if (objective == Objective::SearchAndDestroy || (objective == Objective::Protect && IsPaused())) {
            JogTo(TargetPosition());
        }
    } else {
        targetInShootingRange = true;
    }
    handicap = increasedAggressivity ? Dice().Range(0.2f, 0.8f) : Dice().Range(0.5f, 1.5f);
}

bool AIAggressive::ShouldReturnToVehicle() const {
    if (objective != Objective::SearchAndDestroy || targetType != TargetType::Vehicle) return false;
    // A static actor would be streamed straight out of the car again.
    if (!hasVehicle || aiCharacterController->_static || hasVehicle->carAI->vehicleInfo->GetDriver()) return false;
    // The factors apply to squares. With a range of 25 metres, a target driving off sends it to
    // its car from about 18 metres, and a slow one from about 43.
    return targetDistance > sqrShootingDistance / 2 &&
           (TargetSpeed() > getawaySpeed || targetDistance > 3 * sqrShootingDistance);
}

void AIAggressive::ShootTarget(float distance) {
    if (!currentWeapon) return;
    if (shootingAmount == 0) {
        // Stops a new burst at a dead player, who remains the target; a burst already begun runs
        // out.
        if (!targetCharacter->IsAlive()) {
            handicap = Dice().Range(1.f, 3.f);
            return;
        }
        shootingAmount = BurstLength();
    }

    LowWeaponInfo& weapon = *currentWeapon;
    weapon.Shoot();
    characterInfo->ToggleFire();
    --shootingAmount;
    // A shotgun's burst is a single shot, so it waits only its fire rate and takes no long rest.
    const bool rests = shootingAmount == 0 && !weapon.shotgun;
    handicap = rests ? Dice().Range(1.f, increasedAggressivity ? 2.f : 3.f) : weapon.fireRate;

    const int roll = RollShot(distance);
    const bool grazes = weapon.shotgun && roll == shotgunGraze;
    const bool hits = roll <= highestHit || grazes;
    CharacterInfo& victim = *targetCharacter;
    // The person takes the damage even when the target is his vehicle. With a weapon damage of 20,
    // a graze does 10 and a full hit 10 to 20.
    if (hits) victim.GiveDamage(weapon.damage * (grazes ? 0.5f : Dice().Range(0.5f, 1.f)), &object(), false);
    victim.SendShotInfo(&object(), characterInfo->CharacterID(), hits);
    if (shootingAmount == 1) Stand();
}

int AIAggressive::BurstLength() const {
    if (currentWeapon->shotgun) return 1;
    const int shots = currentWeapon->automatic ? Dice().Range(5, 10)
                      : TargetIsPlayer()       ? Dice().Range(2, 6)
                                               : Dice().Range(4, 8);
    return increasedAggressivity ? shots + 3 : shots;
}

int AIAggressive::RollShot(float distance) const {
    const bool atVehicle = targetType == TargetType::Vehicle;
    if (!targetVisible || !targetCharacter->IsAlive() || (atVehicle && targetVehicle->armored)) return certainMiss;
    // On foot at 12 metres the die has 4 sides. At 40 metres it would have 13, but is held to 5,
    // so more distance no longer matters. For a vehicle, or during a robbery, the limits are 3 and
    // 6.
    const int sides = static_cast<int>(distance / metresPerSide) + (TargetSpeed() > fastVehicleSpeed ? 2 : 0);
    const int fewest = atVehicle || Singleplayer::Instance()->RobberyInProgress() ? 3 : 2;
    return Dice().Range(1, std::clamp(sides, fewest, fewest + 3));
}

}  // namespace corvadine
