/*
 * Leads a car over the navigation mesh, one corner at a time. GetPath finds a new path when
 * repathTimer runs out, shifts the current corner off a near wall when adjustTimer does, and then
 * moves currentCp past the corners already reached. Corners are edited in place, by the wall
 * check, by the snapping to road checkpoints and by FindAvoidance, so the readers of path.corners
 * see the mended way until a new path replaces it.
 */
#include "world/traffic/car_ai_path_find.h"

#include "platform/base/lists.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/time.h"
#include "world/ai/nav_areas.h"
#include "world/traffic/road_checkpoint.h"
#include "world/traffic/road_intersection.h"
#include "world/traffic/traffic_manager.h"

namespace corvadine {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float targetRadius = 10;
constexpr float streetRadius = 20;
constexpr float sharpTurnAngle = 30;

// Square metres.
constexpr float cpSize = 10;
/// Where there is room, a car turns in a turning circle's radius before the corner.
constexpr float sqrTurningIn = 49;
/// A corner this near that is no longer ahead was missed, and is not worth turning round for.
constexpr float sqrMissedCorner = 200;
/// Corners this close together are one bend.
constexpr float sqrBendSpacing = 25;
/// A lane or a wall this near a corner bears on it.
constexpr float sqrCornerSurroundings = 50;
constexpr float sqrNearWall = 100;

constexpr float missedCornerAngle = 60;
constexpr float laneFitAngle = 45;
constexpr float sharpestLateSwerve = 40;

constexpr float halfCarWidth = 1;
constexpr float wallProbeLength = 20;
constexpr float forwardProbeLength = 5;
constexpr float avoidanceInterval = 1;
constexpr float avoidanceBerth = 4;

std::optional<Vec3> WallBetween(Vec3 from, Vec3 to) {
    return NavMesh::Raycast(from, to, NavArea::openToCars);
}

/// Degrees between a heading and the nearest of the lanes through a checkpoint.
float LaneMisfit(const RoadCheckpoint& checkpoint, Vec3 heading) {
    const Transform& frame = checkpoint.transform();
    // A lane that the checkpoint lacks counts as 180 degrees, which the limit in FittingLane
    // rejects.
    return std::min({checkpoint.forward ? Angle(heading, frame.Forward()) : 180,
                     checkpoint.right ? Angle(heading, frame.Right()) : 180,
                     checkpoint.left ? Angle(heading, -frame.Right()) : 180});
}

}  // namespace

bool CarAIPathFind::HasCorner() const {
    return currentCp < Count(path.corners);
}

std::optional<Vec3> CarAIPathFind::GetCurrentCheckpoint() const {
    return HasCorner() ? std::optional(path.corners[currentCp]) : std::nullopt;
}

void CarAIPathFind::ForceRepath() {
    // Twice the interval puts both timers over their limits, however short the next step is.
    repathTimer = 2 * repathInterval;
    adjustTimer = 2 * adjustInterval;
}

void CarAIPathFind::GetPath(Vec3 location) {
    repathTimer += Time::Delta();
    adjustTimer += Time::Delta();
    if (repathTimer > repathInterval) Repath(location);
    if (!HasCorner()) return;
    if (adjustTimer > adjustInterval) KeepClearOfWalls();
    PassReachedCorners();
}

void CarAIPathFind::Repath(Vec3 location) {
    // Corner 0 is where the path starts, so the first one to head for is 1. AdjustToRoadCps relies
    // on this when it reads the corner before the current one.
    currentCp = 1;
    repathTimer = 0;
    // The new path knows nothing of the obstacle that the old one swerved round.
    lastAvoid = 0;
    std::optional<NavSample> goal = NavMesh::Sample(location, targetRadius, NavArea::openToCars);
    // A target high above the street or below it has no road mesh within 10 metres, so the second
    // search starts from the same place at street height and reaches 20 metres.
    if (!goal) goal = NavMesh::Sample(location.WithY(NavArea::streetHeight), streetRadius, NavArea::openToCars);
    if (goal) {
        targetArea = NavMesh::Sample(location, targetRadius).value_or(*goal).area;
        path = NavMesh::CalculatePath(position(), goal->position, NavArea::openToCars);
    }
    AdjustToRoadCps();
}

// A corner is passed within about 3 metres of it. It is also passed within 7 metres, or within 14
// if it lies more than 60 degrees off the heading, provided no wall stands in the first 20 metres
// towards the next corner. At 12 metres and 90 degrees off, for example, 144 is below 200 and the
// corner counts as missed.
bool CarAIPathFind::IsPastCorner() const {
    const Vec3 way = path.corners[currentCp] - position();
    if (SqrLength(way) < cpSize) return true;
    // The last corner has no next one to cut across to, so it must really be reached.
    if (currentCp + 1 == Count(path.corners)) return false;
    const bool missed = SqrLength(way) < sqrMissedCorner && Angle(transform().Forward(), way) > missedCornerAngle;
    if (!missed && SqrLength(way) >= sqrTurningIn) return false;
    const Vec3 next = path.corners[currentCp + 1];
    return !WallBetween(position(), MoveTowards(position(), next, wallProbeLength));
}

void CarAIPathFind::PassReachedCorners() {
    const int before = currentCp;
    while (HasCorner() && IsPastCorner()) ++currentCp;
    if (currentCp == before) return;
    adjusted.reset();
    // With no corner left, this takes the timer to at least 2, and the next step's time carries it
    // over the limit.
    if (!HasCorner()) repathTimer += repathInterval;
    AdjustToRoadCps();
}

// Moves the coming bend onto a road checkpoint whose lane fits the way in. The corners stay as
// they are if no lane fits, if it is about 7 metres or more from the corner, or if a wall is in
// between.
void CarAIPathFind::AdjustToRoadCps() {
    if (!HasCorner()) return adjusted.reset();
    std::vector<Vec3>& corners = path.corners;
    // A repath often returns the very corner that was moved off a wall. Putting the moved one back
    // spares the car a jerk to the wall and back.
    if (adjusted && corners[currentCp] == adjusted->from) {
        corners[currentCp] = adjusted->to;
    } else {
        adjusted.reset();
    }

    int last = currentCp;
    while (last + 1 < Count(corners) && SqrDistance(corners[last + 1], corners[last]) < sqrBendSpacing) ++last;
    const RoadCheckpoint* lane = FittingLane(corners[last] - corners[last - 1]);
    if (!lane || SqrDistance(lane->position(), corners[currentCp]) >= sqrCornerSurroundings) return;
    if (WallBetween(position(), lane->position())) return;
    // This close to the corner, a lane more than 40 degrees off the heading would mean a late
    // swerve.
    if (SqrDistance(position(), corners[currentCp]) < sqrCornerSurroundings &&
        Angle(lane->position() - position(), transform().Forward()) > sharpestLateSwerve)
        return;
    // Every corner of the bend gets the same place, so PassReachedCorners drops them together once
    // the car is there.
    std::fill(corners.begin() + currentCp, corners.begin() + last + 1, lane->position());
}

const RoadCheckpoint* CarAIPathFind::FittingLane(Vec3 heading) const {
    const Vec3 corner = path.corners[currentCp];
    const RoadIntersection* junction = TrafficManager::Instance()->FindNearestRoadIntersection(corner);
    if (!junction) return nullptr;

    const RoadCheckpoint* nearest = nullptr;
    for (const RoadCheckpoint* checkpoint : junction->checkpoints) {
        if (LaneMisfit(*checkpoint, heading) >= laneFitAngle) continue;
        if (!nearest || SqrDistance(checkpoint->position(), corner) < SqrDistance(nearest->position(), corner))
            nearest = checkpoint;
    }
    return nearest;
}

void CarAIPathFind::KeepClearOfWalls() {
    adjustTimer = 0;
    // A corner is moved once at most; PassReachedCorners clears the mark for the next one.
    if (adjusted) return;

    Vec3& corner = path.corners[currentCp];
    const Vec3 right = transform().Right().WithY(0) * halfCarWidth;
    bool nearCorner = false;
    const auto probe = [&](Vec3 start) {
        const std::optional<Vec3> wall = WallBetween(start, start + transform().Forward() * wallProbeLength);
        nearCorner |= wall && SqrDistance(*wall, corner) < sqrCornerSurroundings;
        return wall ? SqrDistance(*wall, start) : infinity;
    };
    const float hitRightDistance = probe(position() + right);
    const float hitLeftDistance = probe(position() - right);
    // Equal distances, which include two probes that hit nothing, give no side to move to.
    if (!nearCorner || hitRightDistance == hitLeftDistance) return;
    if (std::min(hitRightDistance, hitLeftDistance) >= sqrNearWall) return;

    // The vector is 1 metre long, so the corner moves 2 metres away from the side with the nearer
    // wall.
    const Vec3 moved = corner + right * (hitRightDistance < hitLeftDistance ? -2 : 2);
    if (WallBetween(position(), moved)) {
        // The moved corner is out of sight from here, so the next try comes after half the
        // interval.
        adjustTimer = adjustInterval / 2;
    } else {
        adjusted = {std::exchange(corner, moved), moved};
    }
}

float CarAIPathFind::GetCornerDistance() const {
    if (!HasCorner()) return infinity;
    const Vec3 heading = path.corners[currentCp] - position();
    if (Angle(transform().Forward(), heading) > sharpTurnAngle) return 0;
    // Two corners of 20 degrees each add up to 40 at the second one, whose distance is then
    // returned.
    for (int corner = currentCp; corner + 1 < Count(path.corners); ++corner) {
        // Measured from the way in, so that a bend made of several slight corners is seen as one.
        if (Angle(heading, path.corners[corner + 1] - path.corners[corner]) > sharpTurnAngle)
            return SqrDistance(position(), path.corners[corner]);
    }
    return infinity;
}

float CarAIPathFind::GetCheckpointAngle() {
    if (Time::Now() - cpAngleLastTime > adjustInterval) {
        cpAngleLastTime = Time::Now();
        cpAngle = HasCorner() ? Angle(transform().Forward(), path.corners[currentCp] - position()) : 0;
    }
    return cpAngle;
}

bool CarAIPathFind::CanGoForward() {
    if (Time::Now() - canGoForwardLastTime > adjustInterval) {
        canGoForwardLastTime = Time::Now();
        // Probes from the middle of the car to two points 5 metres ahead, one at each side, and
        // keeps the answer for 0.2 seconds.
        canGoForward = std::ranges::none_of(std::array{halfCarWidth, -halfCarWidth}, [&](float side) {
            return WallBetween(position(), transform().PointToWorld({side, 0, forwardProbeLength})).has_value();
        });
    }
    return canGoForward;
}

void CarAIPathFind::FindAvoidance(const Object& obstacle) {
    if (Time::Now() - lastAvoid < avoidanceInterval) return;
    // Set before the search, so a try that finds no room also waits a second before the next,
    // unless a repath resets it.
    lastAvoid = Time::Now();
    if (!HasCorner()) return;

    const Vec3 blocker = obstacle.position();
    const float nearerSide = Sign(SignedAngle(blocker - position(), transform().Forward(), Vec3::up));
    // The opposite side gets its turn only if a wall stands between the obstacle and the point 4
    // metres beside it.
    for (const float side : {nearerSide, -nearerSide}) {
        const Vec3 beside = blocker + transform().Right() * side * avoidanceBerth;
        if (WallBetween(blocker, beside)) continue;
        // A point nearer than the current corner goes in before it, and the corner follows
        // afterwards. A point beyond the corner takes its place, or the car would drive there and
        // come back.
        if (SqrDistance(position(), beside) < SqrDistance(position(), path.corners[currentCp])) {
            path.corners.insert(path.corners.begin() + currentCp, beside);
        } else {
            path.corners[currentCp] = beside;
        }
        return;
    }
}

}  // namespace corvadine
