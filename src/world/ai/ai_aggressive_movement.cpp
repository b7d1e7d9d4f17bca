#include "core/game_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "world/ai/ai_aggressive.h"
#include "world/ai/nav_areas.h"

namespace corvadine {
namespace {

constexpr float destinationRadius = 10;
constexpr float shopFloorRadius = 2;
/// A street cop this near a robber in a shop waits outside.
constexpr float waitingRange = 15;
constexpr float waitingSpotRadius = 2;
/// Metres short of the end of its path at which it stops: as a rule, behind its leader, and behind others who got there
/// first.
constexpr float arrivalDistance = 0.7f;
constexpr float leadersElbowRoom = 2;
constexpr float crowdRadius = 3;
/// It comes no nearer than these metres to an enemy whom it can see.
constexpr float armsLength = 2.5f;
/// It is held up once it has been slower than these metres a second for these seconds.
constexpr float heldUpSpeed = 0.7f;
constexpr float heldUpSeconds = 0.15f;

// Degrees a second.
constexpr float aimTurnSpeed = Degrees(5);
constexpr float lookTurnSpeed = 180;

}  // namespace

bool AIAggressive::IsIdle() const {
    return characterInfo->CurrentMovement() == MovementType::idle;
}

void AIAggressive::Stand() {
    if (!IsIdle() || !agent->IsStopped()) characterInfo->ChangeMovement(MovementType::idle);
}

void AIAggressive::StandAndAim() {
    characterInfo->ToggleAim(true);
    Stand();
}

void AIAggressive::LowerWeapon() {
    if (characterInfo->IsAiming()) characterInfo->ToggleAim(false);
    // A burst that is broken off would otherwise keep it from ever changing its target.
    shootingAmount = 0;
}

void AIAggressive::Jog() {
    LowerWeapon();
    if (characterInfo->CurrentMovement() != MovementType::jogging) characterInfo->ChangeMovement(MovementType::jogging);
}

void AIAggressive::JogTo(Vec3 destination) {
    if (SetDestination(destination)) {
        Jog();
    } else {
        Stand();
    }
}

float AIAggressive::DistanceLeft(Vec3 point, bool straight) const {
    return straight || agent->IsStopped() ? SqrDistance(position(), point) : Square(agent->RemainingDistance());
}

bool AIAggressive::SetDestination(Vec3 destination) {
    if (!agent->IsOnMesh()) return false;
    std::optional<NavSample> sample = NavMesh::Sample(destination, destinationRadius);
    if (!sample) {
        std::optional<Vec3> edge = NavMesh::ClosestEdge(destination);
        if (!edge) edge = NavMesh::ClosestEdge(destination.WithY(NavArea::streetHeight));
        return edge && agent->SetDestination(*edge);
    }

    // It may have been pushed about while it stood.
    if (agent->IsStopped()) agent->Warp(position());
    if (sample->area == AreaBit(NavArea::Shop)) {
        if (TakeWaitingSpot(destination)) return true;
        if (const auto onShopFloor = NavMesh::Sample(destination, shopFloorRadius, sample->area)) sample = onShopFloor;
    }
    agent->SetDestination(sample->position);
    return true;
}

bool AIAggressive::TakeWaitingSpot(Vec3 destination) {
    if (characterInfo->characterType != CharacterInfo::CharacterType::StreetCop ||
        objective != Objective::SearchAndDestroy || GameManager::Instance()->playerTeam != GameManager::Robber ||
        SqrDistance(destination, position()) >= Square(waitingRange))
        return false;

    WaitingSpots& spots = *WaitingSpots::Instance();
    waitingSpot = spots.GetNearestSpot(destination);
    if (!waitingSpot) return false;
    objective = Objective::Protect;
    SetProtectedArea(spots.SpotPosition(*waitingSpot), waitingSpotRadius, true);
    spots.UpdateSpot(*waitingSpot);
    return true;
}

void AIAggressive::StandAtEndOfWay() {
    // Its next decision may be over a second off, for which it would jog on the spot or into its leader's back or its
    // enemy's face.
    const bool underWay = !IsIdle() && !agent->CurrentCrossing();
    heldUpTime = underWay && Length(agent->Velocity()) < heldUpSpeed ? heldUpTime + Time::Delta() : 0;
    const float nearEnough = heldUpTime > heldUpSeconds       ? crowdRadius
                             : objective == Objective::Follow ? leadersElbowRoom
                                                              : arrivalDistance;
    const bool hunts =
        objective == Objective::SearchAndDestroy || (objective == Objective::Protect && !movingToDestination);
    const bool uponEnemy = hunts && target && !backToVehicle && Distance(TargetPosition(), position()) < armsLength;
    if (underWay && (agent->RemainingDistance() < nearEnough || (uponEnemy && SightTarget()))) Stand();
}

void AIAggressive::TurnToTarget() {
    const bool onGuard = objective == Objective::Protect && protectAreaDistance > 0 && alwaysAim && IsIdle();
    if (targetVisible || (onGuard && aimCooldown <= 0)) {
        const Quat facing = Quat::Yaw(YawOf(target->position() - position()));
        transform().SetRotation(RotateTowards(transform().Rotation(), facing, aimTurnSpeed * Time::Delta()));
    } else if (aimCooldown > 0) {
        aimCooldown -= Time::Delta();
    }
}

Routine AIAggressive::LookTowards(Vec3 towards) {
    const Quat from = transform().Rotation();
    const Quat to = Quat::Yaw(YawOf(towards - position()));
    const float angle = Angle(from, to);
    for (float turned = 0; turned < angle;) {
        turned += lookTurnSpeed * Time::Delta();
        transform().SetRotation(Slerp(from, to, turned / angle));
        co_await NextFrame();
    }
    Stand();
}

}  // namespace corvadine
