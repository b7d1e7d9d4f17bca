/*
 * Keeps a point on the mesh and leads it along a Detour path corridor to a goal. Place has to find
 * mesh before a goal or a move takes effect; then Steer gives a velocity, and Move slides the
 * point by an offset. Near a link Steer begins a crossing, during which Move does nothing, until
 * MoveAlongLink reaches the far end or CompleteCrossing jumps there. SetGoal, RemainingDistance
 * and Steer first catch up with a changed mesh, which can replan the path or drop the goal.
 */
#include "platform/navigation/detail/walker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvadine {
namespace {

constexpr int maxCorridorPolygons = 256;
constexpr int maxMeasuredCorners = 64;
constexpr float arrivalDistance = 0.05f;
constexpr float linkEntryDistance = 0.4f;

/// The search steers by the middles of edges, which bends paths across large polygons; a look ahead straightens them.
constexpr float shortcutInterval = 0.5f;
constexpr float shortcutRange = 12;

Vec3 Level(Vec3 v) {
    return v.WithY(0);
}

}  // namespace

Walker::Walker(LiveMesh& mesh) : mesh(mesh) {
    corridor.init(maxCorridorPolygons);
}

bool Walker::Place(Vec3 point) {
    LeaveMesh();
    // Kept even when no mesh is found near it.
    position = point;
    const std::optional<MeshPoint> found = mesh.Snap(point, filter);
    if (!found) return false;
    onMesh = true;
    position = found->position;
    corridor.reset(found->polygon, &position.x);
    meshRevision = mesh.Revision();
    return true;
}

void Walker::LeaveMesh() {
    onMesh = false;
    goal.reset();
    crossing.reset();
}

bool Walker::SetGoal(Vec3 point) {
    goal.reset();
    // The old goal is already gone, so catching up does not plan a path to it.
    CatchUpWithMesh();
    if (!onMesh) return false;
    goal = point;
    return Plan();
}

bool Walker::Plan() {
    const Vec3 start = CorridorStart();
    corridor.reset(corridor.getFirstPoly(), &start.x);
    const std::optional<MeshPoint> end = mesh.Snap(*goal, filter);
    std::array<dtPolyRef, maxCorridorPolygons> polygons;
    int count = 0;
    if (end) {
        // One below the capacity, because setCorridor accepts only paths shorter than that.
        mesh.Query().findPath(corridor.getFirstPoly(), end->polygon, &start.x, &end->position.x, &filter,
                              polygons.data(), &count, maxCorridorPolygons - 1);
    }
    // This also catches a goal with no mesh near it, which leaves the count at 0, so `end` is set
    // from here on.
    if (count == 0) {
        goal.reset();
        return false;
    }

    Vec3 reachable = end->position;
    // A path that cannot reach the goal stops in another polygon, and the target becomes the point
    // of that polygon closest to the goal.
    mesh.Query().closestPointOnPoly(polygons[count - 1], &end->position.x, &reachable.x, nullptr);
    corridor.setCorridor(&reachable.x, polygons.data(), count);
    untilShortcut = 0;
    return true;
}

void Walker::CatchUpWithMesh() {
    dtNavMeshQuery& query = mesh.Query();
    if (!onMesh || meshRevision == mesh.Revision()) return;
    meshRevision = mesh.Revision();
    // A change elsewhere leaves the path's polygons valid, and then path and goal stay as they
    // are.
    if (mesh.Ground() && corridor.isValid(corridor.getPathCount(), &query, &filter)) return;

    const std::optional<MeshPoint> found = mesh.Snap(CorridorStart(), filter);
    if (!found) return LeaveMesh();
    corridor.reset(found->polygon, &found->position.x);
    // During a crossing the corridor starts at the link's far end, where the walker has yet to
    // arrive.
    if (!crossing) position = found->position;
    if (goal) Plan();
}

Vec3 Walker::CorridorStart() const {
    const float* start = corridor.getPos();
    return {start[0], start[1], start[2]};
}

float Walker::RemainingDistance() {
    CatchUpWithMesh();
    if (!goal) return 0;
    std::array<Vec3, maxMeasuredCorners> corners;
    int count = 0;
    mesh.Query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                  &corners[0].x, nullptr, nullptr, &count, maxMeasuredCorners);
    float distance = 0;
    // The first corner is the corridor's start, so it adds nothing on the mesh, but the rest of
    // the link during a crossing. Paths with more than 64 corners are measured up to the 64th.
    Vec3 from = position;
    for (const Vec3 corner : std::span(corners).first(count)) distance += Distance(std::exchange(from, corner), corner);
    return distance;
}

Vec3 Walker::Steer(float speed, float deceleration, float dt) {
    CatchUpWithMesh();
    if (!goal) return Vec3::zero;

    constexpr int lookAhead = 4;
    std::array<Vec3, lookAhead> corners;
    std::array<unsigned char, lookAhead> kinds;
    std::array<dtPolyRef, lookAhead> polygons;
    const int count =
        corridor.findCorners(&corners[0].x, kinds.data(), polygons.data(), lookAhead, &mesh.Query(), &filter);
    const Vec3 way = count > 0 ? Level(corners[0] - position) : Vec3::zero;
    const float distance = Length(way);
    // Without corners the distance is 0, so the next check ends the walk, and `count - 1` is a
    // valid index after it.
    const bool lastLeg = count == 0 || (kinds[0] & DT_STRAIGHTPATH_END) != 0;
    if (lastLeg && distance < arrivalDistance) {
        goal.reset();
        return Vec3::zero;
    }
    // Detour cuts the corners off after the first link entry, so only the last one can be an
    // entry.
    if ((kinds[count - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 &&
        Length(Level(corners[count - 1] - position)) < linkEntryDistance && count <= 2) {
        BeginCrossing(polygons[count - 1]);
        return Vec3::zero;
    }

    untilShortcut -= dt;
    if (untilShortcut <= 0 && count > 1) {
        untilShortcut = shortcutInterval;
        if (Distance(position, corners[1]) < shortcutRange)
            corridor.optimizePathVisibility(&corners[1].x, Distance(position, corners[1]), &mesh.Query(), &filter);
    }
    // Braking from v takes v * v / (2 * deceleration) metres: at 10 m/s² with 0.072 m left, the
    // limit is 1.2 m/s. The last term keeps one step from passing the goal.
    if (lastLeg) speed = std::min({speed, std::sqrt(2 * deceleration * distance), distance / dt});
    return Normalized(way) * speed;
}

Vec3 Walker::Move(Vec3 offset) {
    if (!onMesh || crossing || offset == Vec3::zero) return Vec3::zero;
    const Vec3 wanted = position + offset;
    corridor.movePosition(&wanted.x, &mesh.Query(), &filter);
    const Vec3 before = std::exchange(position, CorridorStart());
    return Level(position - before);
}

void Walker::BeginCrossing(dtPolyRef linkPolygon) {
    Crossing next{.start = {}, .end = {}, .link = mesh.LinkOf(linkPolygon)};
    std::array<dtPolyRef, 2> passed;
    // This moves the corridor's start to the link's far end at once, while `position` stays
    // behind.
    if (corridor.moveOverOffmeshConnection(linkPolygon, passed.data(), &next.start.x, &next.end.x, &mesh.Query()))
        crossing = next;
}

Vec3 Walker::MoveAlongLink(float distance) {
    // Needs a current crossing. On arrival the result includes the short jump to the corridor's
    // start.
    const Vec3 before = std::exchange(position, MoveTowards(position, crossing->end, distance));
    if (Distance(position, crossing->end) < arrivalDistance) CompleteCrossing();
    return Level(position - before);
}

void Walker::CompleteCrossing() {
    if (!crossing) return;
    crossing.reset();
    position = CorridorStart();
}

}  // namespace corvadine
