/*
 * Keeps a pedestrian moving from waypoint to waypoint, or to an objective if he has one.
 * UpdatePedestrian thinks at most about ten times a second: on arrival or when reroute is set it
 * calls ChooseNextTarget, otherwise WatchProgress, which sets reroute when he is stuck. A search
 * fans out probes from MainDirection, and if none finds a waypoint he stops until WakeUp widens
 * the search. He does not think while isMoving is false, so SetMoving has to follow ResetSettings.
 */
#include "world/ai/ai_pedestrian.h"

#include "core/layers.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/casts.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "world/ai/ai_character_controller.h"
#include "world/ai/nav_areas.h"

namespace corvadine {
namespace {

constexpr float thinkInterval = 0.1f;
constexpr float arrivalDistance = 1;
constexpr int thoughtsUntilTurningBack = 30;
/// Where someone who has reached his objective is put, out of everyone's sight.
constexpr Vec3 offStage{999, 999, 999};

constexpr int probeCount = 12;
/// After this many probes the fan starts again from straight ahead, half the time to the other side.
constexpr int probesInFirstFan = 4;
constexpr float probeSpacing = 30;
constexpr float probeRadius = 4;
/// Of the squared search distance: a waypoint nearer than this gets him nowhere.
constexpr float leastProgress = 0.3f;
constexpr float sqrEdgeMargin = 0.3f;
constexpr int nudgeCount = 6;
constexpr float nudgeDistance = 0.7f;

constexpr int searchesBetweenGlances = 5;
constexpr float eyeHeight = 1.5f;

// Someone who is boxed in waits, and then runs wherever there is ground.
constexpr float boxedInSeconds = 5;
constexpr float breakOutSeconds = 10;
constexpr float breakOutDistance = 10;

}  // namespace

void AIPedestrian::Validate(Wiring& wiring) const {
    wiring.Require(aiCharacterController, "aiCharacterController");
}

void AIPedestrian::ResetSettings() {
    isMoving = false;
    searchAreas = 0;
    runFrom = nullptr;
    runFromPause = 0;
    // A wake-up still pending would otherwise set him running after the reset.
    wakeUp.Stop();

    NavAgent& agent = *aiCharacterController->agent;
    agent.SetAreaCost(NavArea::CiviliansSpawn, 1);
    agent.SetAreaCost(NavArea::Walkable, 2);
    agent.SetAreaCost(NavArea::Roadside, 3);
    agent.SetAreaCost(NavArea::Road, 3);
}

void AIPedestrian::ResetDestination() {
    aiCharacterController->agent->SetDestination(position());
}

void AIPedestrian::SetMoving(bool alerted) {
    isMoving = true;
    searchAreas = NavArea::pavements;
    aiCharacterController->characterInfo->ChangeMovement(alerted ? MovementType::running : MovementType::walking);
}

void AIPedestrian::SetAlerted(Object* from) {
    // Repeated alerts about the same enemy change nothing; otherwise each would reset runFromPause
    // and bring on another glance.
    if (runFrom != from) ForceAlerted(from);
}

void AIPedestrian::ForceAlerted(Object* from) {
    runFrom = from;
    runFromPause = 0;
    searchAreas = NavArea::offTheRoad;
    aiCharacterController->characterInfo->ChangeMovement(MovementType::running);
}

void AIPedestrian::UpdatePedestrian() {
    if (!isMoving || Time::Now() - lastUpdate <= thinkInterval) return;
    lastUpdate = Time::Now();

    const float remainingDistance = aiCharacterController->agent->RemainingDistance();
    if (remainingDistance < arrivalDistance || reroute) {
        ChooseNextTarget();
    } else {
        WatchProgress(remainingDistance);
    }
}

void AIPedestrian::ChooseNextTarget() {
    const bool backwards = std::exchange(reroute, false);
    if (objective && SqrDistance(position(), objective->position()) < Square(arrivalDistance)) {
        transform().SetPosition(offStage);
        isMoving = false;
    } else if (const auto next = objective ? objective->position() : FindPedestrianWaypoint(backwards)) {
        aiCharacterController->agent->SetDestination(*next);
    } else {
        isMoving = false;
        aiCharacterController->characterInfo->ChangeMovement(MovementType::idle);
        wakeUp = Run(WakeUp());
    }
}

void AIPedestrian::WatchProgress(float remainingDistance) {
    // Compares whole metres: 12.9 to 12.1 is no progress, 12.1 to 11.9 is. Thirty thoughts in a
    // row without progress, a little over 3 seconds, turn him back.
    const bool sameMetre = FloorToInt(remainingDistance) == FloorToInt(std::exchange(lastDistance, remainingDistance));
    thoughtsWithoutProgress = sameMetre ? thoughtsWithoutProgress + 1 : 0;
    if (thoughtsWithoutProgress < thoughtsUntilTurningBack) return;
    thoughtsWithoutProgress = 0;
    // Makes the next search start backwards; with an objective it merely sets the objective's
    // position as destination again.
    reroute = true;
}

Routine AIPedestrian::WakeUp() {
    co_await Seconds(boxedInSeconds);
    AICharacterController& body = *aiCharacterController;
    // Five seconds have passed, and in them he may have died or begun to fight.
    if (body.IsDead() || body.ActiveAI() != AICharacterController::AITypes::Pedestrian) co_return;
    body.IncreaseInteligence(breakOutSeconds, breakOutDistance, NavArea::outsideShops, false);
    isMoving = true;
    body.characterInfo->ChangeMovement(MovementType::running);
}

std::optional<Vec3> AIPedestrian::FindPedestrianWaypoint(bool backwards) {
    const float secondFanSense = aiCharacterController->dice.Chance(0.5f) ? -1 : 1;
    const Vec3 ahead = MainDirection();
    if (const auto waypoint = Probe(backwards ? -ahead : ahead)) return waypoint;

    // Straight ahead has failed. Probes 1 to 3 turn by 30, 60 and 90 degrees, and 4 to 11 by 30 to
    // 240 degrees in the sense drawn above.
    for (int probe = 1; probe < probeCount; ++probe) {
        const float turns = probe < probesInFirstFan
                                ? static_cast<float>(probe)
                                : static_cast<float>(probe - probesInFirstFan + 1) * secondFanSense;
        if (const auto waypoint = Probe(Quat::Yaw(turns * probeSpacing) * ahead)) return waypoint;
    }
    return std::nullopt;
}

Vec3 AIPedestrian::MainDirection() {
    // After a glance he keeps his heading for five searches, as the pause runs from 5 to 0, and
    // the sixth looks again.
    if (!runFrom || runFromPause > 0) {
        runFromPause = std::max(runFromPause - 1, 0);
        return transform().Forward();
    }
    runFromPause = searchesBetweenGlances;
    const std::optional<CastHit> seen =
        CastLine(position() + Vec3::up * eyeHeight, runFrom->position(),
                 ~MaskOf(Layer::PlayerPosition, Layer::CameraObstacle), Triggers::Ignore);
    return seen && &seen->object() == runFrom ? Normalized(position() - runFrom->position()) : transform().Forward();
}

std::optional<Vec3> AIPedestrian::Probe(Vec3 direction) const {
    const auto sample = NavMesh::Sample(position() + direction * searchDistance, probeRadius, searchAreas);
    if (!sample) return std::nullopt;
    const Vec3 point = sample->position;
    // With a search distance of 10 m, a waypoint must be more than about 5.5 m away, the root of
    // 30.
    if (SqrDistance(point, position()) <= Square(searchDistance) * leastProgress) return std::nullopt;
    // For someone breaking out, sampled ground is enough: asking for a straight clear line too
    // could leave him boxed in.
    if (searchAreas == NavArea::outsideShops) return point;
    if (NavMesh::Raycast(position(), point, searchAreas)) return std::nullopt;
    if (IsClearOfEdges(point)) return point;

    // Six tries around the point, 60 degrees apart. Each is 0.7 m long, more than the margin of
    // about 0.55 m, so one step can clear an edge.
    for (int nudge = 0; nudge < nudgeCount; ++nudge) {
        const Vec3 nudged = point + Quat::Yaw(static_cast<float>(nudge * 360) / nudgeCount) * direction * nudgeDistance;
        if (!NavMesh::Raycast(point, nudged, searchAreas) && IsClearOfEdges(nudged)) return nudged;
    }
    return std::nullopt;
}

bool AIPedestrian::IsClearOfEdges(Vec3 point) const {
    const std::optional<Vec3> edge = NavMesh::ClosestEdge(point, searchAreas);
    // Height is left out of the distance, and a point with no edge found counts as clear.
    return !edge || SqrDistance(edge->XZ(), point.XZ()) > sqrEdgeMargin;
}

}  // namespace corvadine
