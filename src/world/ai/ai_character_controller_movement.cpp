#include "core/layers.h"
#include "jobs/framework/door.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "world/ai/ai_character_controller.h"
#include "world/ai/oml_info.h"

namespace corvadine {
namespace {

/// The agent is held back once the body trails it by this many metres, as when something stands in the body's way.
constexpr float leash = 0.4f;
/// Further apart than this, the body was put somewhere else, and the agent starts afresh from there.
constexpr float teleportDistance = 3;
/// How much faster than its agent the body may go to catch up.
constexpr float catchUpFactor = 1.5f;

/// The navigation mesh follows the ground to within this many metres.
constexpr float groundTolerance = 0.35f;
constexpr LayerMask groundLayers = MaskOf(Layer::Default, Layer::Terrain, Layer::InteriorCollider);

/// Lamp posts, trunks and the like, which are not in the navigation mesh, are at most this many metres wide.
constexpr float widestPost = 0.8f;
constexpr float kneeHeight = 0.6f;

constexpr float sqrTeleportLinkLength = 200;
constexpr float sqrLinkArrival = 0.1f;
constexpr float doorPatienceSeconds = 3;
constexpr float linkTurnSpeed = Degrees(5);

Vec3 OnTheGround(Vec3 point) {
    const std::optional<CastHit> ground =
        CastRay(point + Vec3::up * groundTolerance, Vec3::down, 2 * groundTolerance, groundLayers, Triggers::Ignore);
    return ground ? ground->point : point;
}

/// The shortest move that keeps a body of that radius out of a post at its feet.
Vec3 SidestepPost(Vec3 feet, float radius) {
    for (const Collider* solid :
         OverlapSphere(feet + Vec3::up * kneeHeight, radius, MaskOf(Layer::Default), Triggers::Ignore)) {
        const Bounds post = solid->WorldBounds();
        const float width = std::max(post.Size().x, post.Size().z);
        if (width > widestPost) continue;
        const Vec3 away = (feet - post.Center()).WithY(0);
        // Always a little to one side, or he who meets it squarely would never get past.
        return Quat::Yaw(30) * Normalized(away) * std::max(radius + width / 2 - Length(away), 0.f);
    }
    return {};
}

}  // namespace

void AICharacterController::AdjustMovement(float speed) {
    agent->speed = defaultWalkingSpeed * speed;
    agent->SetStopped(speed == 0);
    if (speed == 0) rigidBody->SetVelocity({});
}

void AICharacterController::StepUpdate() {
    if (dead) return;
    const std::optional<LinkCrossing> link = agent->CurrentCrossing();
    const bool displaced = !link && SqrDistance(agent->NextPosition().XZ(), position().XZ()) > Square(teleportDistance);
    if ((displaced || !agent->IsOnMesh()) && !agent->Warp(position())) return;

    agent->crossesLinksItself = !OpensDoors();
    if (agent->IsStopped()) {
        StandStill();
    } else if (link && OpensDoors()) {
        CrossLink(*link);
    } else {
        LeaveLink();
        FollowAgent();
    }
}

void AICharacterController::StandStill() {
    if (agent->CurrentCrossing()) agent->Warp(position());
    LeaveLink();
    // The ground under a distant character may be streamed out.
    const Vec3 footing = agent->NextPosition();
    if (position().y < footing.y - groundTolerance) {
        rigidBody->SetPosition(position().WithY(footing.y));
        rigidBody->SetVelocity({});
    }
}

void AICharacterController::FollowAgent() {
    const Vec3 lead = (agent->NextPosition() - position()).WithY(0);
    if (SqrLength(lead) > Square(leash)) agent->Push(ClampLength(lead, leash) - lead);
    Vec3 stride = ClampLength(lead, agent->speed * catchUpFactor * Time::step);
    if (const Vec3 sidestep = SidestepPost(position() + stride, agent->radius); sidestep != Vec3::zero) {
        stride += sidestep;
        agent->Push(sidestep);
    }
    const Vec3 next = OnTheGround((position() + stride).WithY(agent->NextPosition().y));
    if (std::abs(next.y - position().y) > groundTolerance) {
        rigidBody->SetPosition(next);
    } else {
        rigidBody->MovePosition(next);
    }
}

bool AICharacterController::OpensDoors() const {
    return activeAI == AITypes::Aggressive || inteligent ||
           characterInfo->characterType == CharacterInfo::CharacterType::JobStaticActor;
}

void AICharacterController::CrossLink(const LinkCrossing& link) {
    if (SqrDistance(link.start, link.end) > sqrTeleportLinkLength) {
        rigidBody->SetPosition(OnTheGround(link.end));
        return agent->CompleteCrossing();
    }

    const Quat facing = Quat::Yaw(YawOf(link.end - link.start));
    transform().SetRotation(RotateTowards(transform().Rotation(), facing, linkTurnSpeed * Time::step));
    if (WaitForDoor(link)) return rigidBody->MovePosition(position());

    const Vec3 end = link.end.WithY(position().y);
    if (SqrDistance(position(), end) < sqrLinkArrival) {
        agent->CompleteCrossing();
        return LeaveLink();
    }
    SetCollisionsDisabled(true);
    rigidBody->MovePosition(MoveTowards(position(), end, agent->speed * Time::step));
}

bool AICharacterController::WaitForDoor(const LinkCrossing& link) {
    if (!std::exchange(searchedForDoor, true)) {
        const OMLInfo* info = link.owner ? link.owner->Get<OMLInfo>() : nullptr;
        if (info && info->door && !info->door->IsOpen()) {
            currentDoor = info->door;
            waitMaxTime = 0;
            // Asking again would start the leaves from shut under whoever is ahead.
            if (!currentDoor->isMoving) currentDoor->OpenDoor();
        }
    }
    if (!currentDoor || currentDoor->IsOpen()) {
        currentDoor = nullptr;
        return false;
    }
    waitMaxTime += Time::step;
    if (waitMaxTime > doorPatienceSeconds) searchedForDoor = false;
    return true;
}

void AICharacterController::LeaveLink() {
    searchedForDoor = false;
    currentDoor = nullptr;
    SetCollisionsDisabled(false);
}

void AICharacterController::SetCollisionsDisabled(bool disabled) {
    if (std::exchange(collisionsDisabled, disabled) == disabled) return;
    rigidBody->SetKinematic(disabled);
    rigidBody->SetDetectsCollisions(!disabled);
}

}  // namespace corvadine
