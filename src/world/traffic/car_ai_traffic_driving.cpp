/*
 * Drives an ordinary car along the road checkpoints, with the next four queued in target. Each
 * step sets a pace for the road, lets the crossing ahead lower or replace it, and turns the result
 * into steering, throttle and drag. When the car is near enough to target[0] and not held back,
 * SetTarget moves the queue up by one. lastTarget keeps the checkpoint just left, which tells
 * whether the car is already inside a crossing.
 */
#include "world/traffic/car_ai_traffic_driving.h"

#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/car_ai_obstacles.h"
#include "world/traffic/road_checkpoint.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

// In the car's unit of speed. Behind an obstacle it drives as fast as that is far in metres.
constexpr float crawlSpeed = 2;
constexpr float creepSpeed = 10;
constexpr float fastestBehindObstacle = 30;
constexpr float obstacleStopDistance = 5;

constexpr float laneLookAhead = 14;
constexpr float crossingCheckInterval = 0.2f;
constexpr float sqrHandbrakeDistance = 20;
constexpr float sqrOvershoot = 400;

// Drag.
constexpr float brakePerStep = 0.01f;
constexpr float hardestBrake = 0.6f;
constexpr float handbrakeDrag = 0.2f;

/// On the scale of CurrentSpeed().
constexpr float standingSpeed = 1;
constexpr float patienceSeconds = 40;

}  // namespace

CarAITrafficDriving::CarAITrafficDriving() {
    aggressiveness = 0.5f;
    maxSpeed = 40;
}

void CarAITrafficDriving::OnDisable() {
    // SetTarget builds on what is queued, so a leftover queue would mix the old route into the
    // next one.
    target = {};
    turnType = TurnType::Unknown;
    stuckTime = 0;
    pauseDriving = 0;
    CarDriver::OnDisable();
}

RoadCheckpoint* CarAITrafficDriving::FindNextTarget(const RoadCheckpoint* previous,
                                                    const RoadCheckpoint* excluded) const {
    // Lets a dead end run through the queue: after one null, the places behind it become null too.
    if (!previous) return nullptr;
    std::vector<RoadCheckpoint*> ways{previous->forwardNeighbor, previous->leftNeighbor, previous->rightNeighbor};
    std::erase_if(ways, [&](const RoadCheckpoint* way) { return !way || way == excluded || way->privateRoad; });
    return ways.empty() ? nullptr : carAI->vehicleInfo->dice.Pick(ways);
}

// Expects either an empty queue or target[1] as the checkpoint. In the second case the old places
// 2 and 3 move up and only the last one is drawn anew.
void CarAITrafficDriving::SetTarget(RoadCheckpoint* checkpoint) {
    lastTarget = std::exchange(target[0], checkpoint);
    target[1] = target[2] ? target[2].get() : FindNextTarget(target[0]);
    target[2] = target[3] ? target[3].get() : FindNextTarget(target[1]);
    target[3] = FindNextTarget(target[2]);
    if (!target[0] || !target[3] || target[3]->intersection != target[0]->intersection) return;

    // A fourth checkpoint of one crossing would be a U-turn.
    target[3] = FindNextTarget(target[2], target[3]);
    // If the third checkpoint leads nowhere else, the third is drawn again without it. The queue
    // may then end in null.
    if (target[3]) return;
    target[2] = FindNextTarget(target[1], target[2]);
    target[3] = FindNextTarget(target[2]);
}

CarAITrafficDriving::TurnType CarAITrafficDriving::GetTurnType() const {
    // The kind of turn can only be told from a full queue. PaceAtTheCrossing drives Unknown at the
    // pace of a turn.
    if (std::ranges::count(target, nullptr) > 0) return TurnType::Unknown;
    const RoadIntersection* crossing = target[0]->intersection;
    const auto further = std::count_if(target.begin() + 1, target.end(),
                                       [&](const RoadCheckpoint* next) { return next->intersection == crossing; });
    const bool straight =
        crossing->priorityType == RoadIntersection::PriorityRuleTypes::FirstArrived
            ? further == 1
            : further == 0 || (further == 2 && target[1]->transform().Forward() != target[2]->transform().Forward());
    return straight ? TurnType::Straight : TurnType::Turn;
}

void CarAITrafficDriving::StepUpdate() {
    if (!target[0]) return;
    carAI->aiObstacles->SearchObstacles(vigilance);
    const float targetDistance = SqrDistance(position(), target[0]->position());
    const Pace pace = PaceAtTheCrossing(targetDistance, PaceOnTheRoad());
    Drive(pace);

    // Any step above standing speed starts the count again, so only 40 unbroken seconds make the
    // driver give up.
    stuckTime = CurrentSpeed() <= standingSpeed ? stuckTime + Time::step : 0;
    if (stuckTime > patienceSeconds) return carAI->MakeRunFromPlayer(&object());

    // A car that was shoved past its checkpoint does not turn round for it.
    const bool behind = transform().PointToLocal(target[0]->position()).z < 0;
    // With an aggressiveness of 0.5 the factor is 1, and a checkpointSize of 3 is reached within 3
    // metres. A checkpoint behind the car counts as reached within 20.
    const float reach = behind ? sqrOvershoot : Square(target[0]->checkpointSize) * 2 * aggressiveness;
    // A car that waits has a desired speed of 0 and keeps its checkpoint, however near it is.
    if (targetDistance < reach && pace.desiredSpeed > Scaled(crawlSpeed)) SetTarget(target[1]);
}

CarAITrafficDriving::Pace CarAITrafficDriving::PaceOnTheRoad() {
    if (pauseDriving > 0) {
        pauseDriving -= Time::step;
        return {.handbrake = true};
    }
    const CarAIObstacles& obstacles = *carAI->aiObstacles;
    if (!obstacles.Found()) return {Scaled(maxSpeed)};
    if (obstacles.Distance() < obstacleStopDistance) return {.handbrake = true};
    // An obstacle at 12 metres gives a speed of 12, one at 7 gives 10 and one at 80 gives 30.
    return {Scaled(Clamp(obstacles.Distance(), creepSpeed, fastestBehindObstacle))};
}

CarAITrafficDriving::Pace CarAITrafficDriving::PaceAtTheCrossing(float targetDistance, Pace pace) {
    // Squared metres: a vigilance of 0.5 gives 1500, which is about 39 metres, and a higher one
    // gives less.
    const float brakingDistance = (1.1f - vigilance) * Square(50);
    if (targetDistance >= brakingDistance) {
        // Forgets the last crossing's answer, so that the turn is worked out afresh at the next
        // one.
        turnType = TurnType::Unknown;
        return pace;
    }
    // A car that has to stop leaves here, before the pace of a turn could replace its stop and
    // before it claims the crossing.
    if (pace.desiredSpeed == 0) return pace;

    const RoadIntersection& crossing = *target[0]->intersection;
    // The answer is kept between checks and can be up to 0.2 seconds old.
    if (Time::Now() - intersectionLastCheck > crossingCheckInterval) {
        intersectionLastCheck = Time::Now();
        intersectionFree = crossing.IsFree(target, *this);
    }
    // Whoever is in the crossing clears it: waiting in the middle would block those that he waits for.
    const bool committed = lastTarget && lastTarget->intersection == &crossing;
    if (!intersectionFree && !committed) {
        if (targetDistance > stopDistance) return {Scaled(creepSpeed)};
        // The desired speed is 0 in both cases; the handbrake joins in only within about 4.5
        // metres of the checkpoint.
        return {.handbrake = targetDistance < sqrHandbrakeDistance};
    }
    if (turnType == TurnType::Unknown) turnType = GetTurnType();
    // Renewed in each step in which the car may go on.
    crossing.HoldIntersection(target, *this);
    return turnType == TurnType::Straight ? pace : Pace{Scaled(corneringSpeed * aggressiveness)};
}

Vec3 CarAITrafficDriving::PointToSteerAt() const {
    // A far checkpoint is approached along its lane, or the car would straddle the centre line long after a turn.
    const Transform& lane = target[0]->transform();
    // How far the car still is from the checkpoint, measured along the lane. At 50 metres it
    // steers at a point 36 metres before the checkpoint, 14 ahead of itself; from 14 metres on, or
    // past it, at the checkpoint itself.
    const float ahead = -lane.PointToLocal(position()).z;
    return lane.Position() - lane.Forward() * std::max(ahead - laneLookAhead, 0.f);
}

void CarAITrafficDriving::Drive(Pace pace) {
    Controls controls{.steer = SteerTowards(PointToSteerAt()), .handbrake = pace.handbrake ? 1.f : 0.f};
    const float speed = CurrentSpeed();
    if (speed > pace.desiredSpeed) {
        const float firmness = aggressiveness > 0.5f ? 2 : 1;
        // Drag builds up over the steps: without the handbrake it takes 60 steps from 0 to 0.6, or
        // 30 for an aggressiveness above 0.5. At exactly the desired speed it stays as it is.
        brake = Clamp(brake + brakePerStep * firmness, 0, hardestBrake) + controls.handbrake * handbrakeDrag;
    } else if (speed < pace.desiredSpeed) {
        controls.accel = aggressiveness;
        brake = 0;
    }
    Apply(controls);
}

}  // namespace corvadine
