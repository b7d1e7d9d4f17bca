/*
 * Chooses where an armed character goes and when it engages, one decision at a time. Decide
 * settles the weapon and the target, then hands over to PursueObjective, whose handlers measure
 * targetDistance, set the ranges and call LookForTarget. The handlers also switch objectives
 * themselves: Follow puts itself aside in tmpObjective and defends the spot as Protect until the
 * enemy is out of sight, and FallBack ends in Follow. Protect and Follow use movingToDestination
 * to tell an arrival from mere standing. targetDistance is compared with squared limits.
 */
#include "core/singleplayer.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "player/character/character_info.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/ai_character_controller.h"

namespace corvadine {
namespace {

constexpr float areaHalfHeight = 4;
constexpr float areaArrivalDistance = 1.5f;
constexpr float pauseSeconds = 5;
/// The radius that it guards for the length of a pause.
constexpr float pauseRadius = 25;
/// A follower who sees an enemy fights from where he stands.
constexpr float standGroundRadius = 3;
constexpr float fallbackDistance = 3;

// Square metres.
constexpr float sqrFollowDistance = 10;
constexpr float sqrFallbackArrival = 5;
/// With the robber further off than this, he has left the shop.
constexpr float sqrWaitingRange = 300;

}  // namespace

// Clearing tmpObjective makes the new order final: left set, Protect could swap the order for the
// one put aside once the target was out of sight.
void AIAggressive::ChangeObjective(Objective newObjective) {
    objective = newObjective;
    tmpObjective = Objective::None;
    initialProtect = false;
    handicap /= 2;
}

void AIAggressive::SetProtectedArea(Vec3 area, float distance, bool aim, std::optional<Vec3> towards) {
    protectArea = area;
    protectAreaDistance = distance;
    alwaysAim = aim;
    protectTowards = towards;
}

void AIAggressive::ClearProtectedArea() {
    protectArea = {};
    protectAreaDistance = 0;
    pauseFromProtect = 0;
}

// The leader must not be null. With him at the origin facing +z, the fallback spot is (0, 0, -3)
// and the point to face (0, 0, 3). Where the mesh blocks the way behind him, his own position
// serves instead.
void AIAggressive::SetToFallback(Object* leader) {
    targetToFollow = leader;
    const Vec3 here = leader->position();
    const Vec3 ahead = leader->transform().Forward() * fallbackDistance;
    fallbackPos = NavMesh::Raycast(here, here - ahead) ? here : here - ahead;
    protectTowards = here + ahead;
}

void AIAggressive::Decide() {
    if (std::exchange(lateAlert, false)) SetWeapon(lateAlertWeapon);
    if (!target) {
        LowerWeapon();
        return Stand();
    }
    if (ReTarget()) {
        handicap = Dice().Range(0.2f, 1.f);
        if (characterInfo->IsAiming()) StandAndAim();
        return;
    }
    if (!PursueObjective()) return;

    Singleplayer& rules = *Singleplayer::Instance();
    if (targetVisible && aiCharacterController->IsCop() && TargetIsPlayer() && rules.PlayerWantedLevel() == 0)
        rules.SetWantedLevel(1);
}

bool AIAggressive::PursueObjective() {
    switch (objective) {
    case Objective::None: TakeFirstObjective(); break;
    case Objective::SearchAndDestroy: SearchAndDestroy(); break;
    case Objective::Protect: return Protect();
    case Objective::Follow: return Follow();
    case Objective::FallBack: return FallBack();
    }
    return true;
}

void AIAggressive::TakeFirstObjective() {
    targetInShootingRange = false;
    tmpObjective = Objective::None;
    if (protectAreaDistance > 0) {
        objective = Objective::Protect;
        initialProtect = true;
        if (alwaysAim) StandAndAim();
    } else {
        objective = Objective::SearchAndDestroy;
        if (targetDistance > sqrShootingDistance) Jog();
    }
}

// Sight is kept in metres but engagement as a square, to match targetDistance: SetRange(30, 25)
// stores 30 and 625.
void AIAggressive::SetRange(float sight, float engagement) {
    shootingDistance = sight;
    sqrShootingDistance = Square(engagement);
}

void AIAggressive::SearchAndDestroy() {
    targetDistance = DistanceLeft(target->position(), std::exchange(backToVehicle, false));
    // It fires after a fast car from afar, and walks up to a slow one.
    float range = defaultShootingDistance;
    if (targetType == TargetType::Vehicle) range *= TargetSpeed() > fastVehicleSpeed ? 2 : 0.5f;
    SetRange(range, range);
    LookForTarget();
}

// A sphere with its top and bottom cut off: with a radius of 25 m, a point 5 m straight above the
// centre is outside. A distance of zero contains nothing.
bool AIAggressive::IsInArea(Vec3 point) const {
    return SqrDistance(point, protectArea) < Square(protectAreaDistance) &&
           std::abs(point.y - protectArea.y) < areaHalfHeight;
}

bool AIAggressive::Protect() {
    // An unseen target must also be within walking reach: with a radius of 25 m, an enemy 10 m
    // away behind a wall does not count if the path to him is 40 m. The path is worked out only
    // for an unseen target inside the area.
    targetInArea =
        IsInArea(target->position()) &&
        (targetVisible || NavMesh::CalculatePath(position(), target->position()).Length() <= protectAreaDistance);

    if (!targetVisible && tmpObjective != Objective::None && !IsPaused()) {
        ReturnToObjective();
        return false;
    }
    if (!targetVisible && !movingToDestination && !IsInArea(position())) {
        Jog();
        SetDestination(protectArea);
        movingToDestination = true;
        handicap = Dice().Range(0.2f, 0.5f);
        return false;
    }
    // Comes before the arrival test, so that he does not turn to protectTowards or stand down with
    // an enemy in view.
    if (targetVisible) movingToDestination = false;
    if (movingToDestination && agent->RemainingDistance() < areaArrivalDistance) ArriveInArea();

    targetDistance = DistanceLeft(target->position(), movingToDestination);
    if (waitingSpot) KeepWaitingSpot();
    SetRange(defaultShootingDistance, protectAreaDistance);
    LookForTarget();
    return true;
}

void AIAggressive::ArriveInArea() {
    movingToDestination = false;
    if (alwaysAim) characterInfo->ToggleAim(true);
    if (protectTowards) {
        Run(LookTowards(*protectTowards));
    } else {
        Stand();
    }
}

void AIAggressive::KeepWaitingSpot() {
    if (targetDistance > sqrWaitingRange) {
        objective = Objective::SearchAndDestroy;
    } else {
        WaitingSpots::Instance()->UpdateSpot(*waitingSpot);
    }
}

void AIAggressive::PauseFromProtect() {
    // A second pause would otherwise save pauseRadius as the original distance, and the real one
    // would be lost.
    if (IsPaused()) return;
    pauseFromProtect = pauseSeconds;
    originalPDistance = std::exchange(protectAreaDistance, pauseRadius);
}

void AIAggressive::ReturnToObjective() {
    objective = std::exchange(tmpObjective, Objective::None);
    alwaysAim = objective == Objective::Protect;
    targetVisible = false;
    if (objective != Objective::Protect) return;
    pauseFromProtect = 0;
    protectAreaDistance = originalPDistance;
}

bool AIAggressive::Follow() {
    if (targetVisible) {
        tmpObjective = std::exchange(objective, Objective::Protect);
        SetProtectedArea(position(), standGroundRadius, true);
        return false;
    }

    const Vec3 leader = targetToFollow->position();
    const bool caughtUp = DistanceLeft(leader) <= sqrFollowDistance;
    if (!caughtUp) {
        Jog();
        SetDestination(leader);
    } else if (movingToDestination) {
        if (alwaysAim) characterInfo->ToggleAim(true);
        Run(LookTowards(leader));
    }
    // Set last, since the branches above need the previous value: he turns to the leader on the
    // first turn within about 3.2 m, and not on each turn after.
    movingToDestination = !caughtUp;

    handicap = Dice().Range(0.4f, 1.f);
    targetDistance = DistanceLeft(target->position(), true);
    SetRange(defaultShootingDistance, defaultShootingDistance);
    LookForTarget();
    return true;
}

bool AIAggressive::FallBack() {
    targetDistance = DistanceLeft(fallbackPos);
    if (targetDistance < sqrFallbackArrival) {
        objective = Objective::Follow;
        // Lets Follow treat a first turn near the leader as an arrival, with the turning that goes
        // with it.
        movingToDestination = true;
        return false;
    }
    Jog();
    SetDestination(fallbackPos);
    targetVisible = false;
    handicap = Dice().Range(0.4f, 1.f);
    return true;
}

}  // namespace corvadine
