/*
 * Decides whether a car may enter a crossing and reserves its way across. At lights the colour at
 * the first checkpoint decides; elsewhere IsFree reads the holds that cars leave on checkpoints
 * through HoldIntersection, and cars going the same way may follow each other in.
 */
#include "world/traffic/road_intersection.h"

#include "world/traffic/car_ai_traffic_driving.h"
#include "world/traffic/road_checkpoint.h"

namespace corvadine {
namespace {

/// The most checkpoints that one way across a crossing has.
constexpr int slotsExamined = 3;
constexpr float holdSeconds = 2;
constexpr float sameHeadingAngle = 10;

bool LeavesCrossing(const LookAhead& cps, int slot) {
    // With crossings A, A, B in the slots, slot 2 is the first one outside.
    return slot > 0 && cps[slot]->intersection != cps[slot - 1]->intersection;
}

bool GoSameWay(const CarAITrafficDriving& a, const CarAITrafficDriving& b) {
    // Cars that have only just appeared come from no checkpoint, and may well be meeting head on.
    return (a.LastTarget() && a.LastTarget() == b.LastTarget()) ||
           Angle(a.transform().Forward(), b.transform().Forward()) < sameHeadingAngle;
}

}  // namespace

bool RoadIntersection::IsFree(const LookAhead& cps, const CarAITrafficDriving& me) const {
    // Needs a checkpoint in slot 0.
    if (priorityType == PriorityRuleTypes::TrafficLights)
        return cps[0]->trafficLightId == RoadCheckpoint::noLight || cps[0]->getTrafficColor() == TrafficColor::Green;

    for (int slot = 0; slot < slotsExamined && cps[slot]; ++slot) {
        const CarAITrafficDriving* holder = cps[slot]->VehicleCrossing();
        if (!holder || holder == &me) continue;
        if (LeavesCrossing(cps, slot)) break;
        if (!GoSameWay(*holder, me)) return false;
    }
    return true;
}

void RoadIntersection::HoldIntersection(const LookAhead& cps, CarAITrafficDriving& me) const {
    if (priorityType != PriorityRuleTypes::FirstArrived) return;
    for (int slot = 0; slot < slotsExamined && cps[slot] && !LeavesCrossing(cps, slot); ++slot) {
        const CarAITrafficDriving* holder = cps[slot]->VehicleCrossing();
        // Renews the car's own hold or takes a lapsed one; another car's running hold stays.
        if (!holder || holder == &me) cps[slot]->HoldCheckpoint(me, holdSeconds);
    }
}

}  // namespace corvadine
