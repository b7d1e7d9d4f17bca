/*
 * Answers queries on the current navigation mesh and runs the update of obstacles and agents for
 * each physics step. Path, ray and edge queries first snap their ends to polygons that the area
 * filter admits, and call Detour only if that succeeds. The step brings obstacles and the mesh up
 * to date before it refills the avoidance data that the agents then steer by.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/navigation/detail/avoidance.h"
#include "platform/navigation/detail/live_mesh.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"

namespace corvadine {
namespace {

constexpr float edgeSearchRadius = 30;
/// Sampled points often lie on an edge, and a ray to one has to count as clear.
constexpr float rayEndTolerance = 0.03f;
constexpr int maxPathPolygons = 1024;
constexpr int maxPathCorners = 256;

AreaCosts BakedCosts(const BakedNavMesh& ground) {
    AreaCosts costs;
    for (int area = 0; area < navAreaCount; ++area) costs[area] = ground.areas[area].cost;
    return costs;
}

}  // namespace

NavMesh::NavMesh() : mesh(std::make_unique<LiveMesh>()), avoidance(std::make_unique<Avoidance>()) {}

// Defined here because the unique_ptr members need the complete LiveMesh and Avoidance types to
// delete them.
NavMesh::~NavMesh() = default;

AreaMask NavMesh::AreaNamed(std::string_view name) {
    const BakedNavMesh* ground = Current().mesh->Ground();
    // Without ground the loop never starts, and the result is 0, the mask of no area.
    for (int area = 0; ground && area < navAreaCount; ++area) {
        if (ground->areas[area].name == name) return AreaBit(area);
    }
    return 0;
}

std::optional<NavSample> NavMesh::Sample(Vec3 point, float maxDistance, AreaMask areas) {
    LiveMesh& mesh = *Current().mesh;
    const std::optional<MeshPoint> found = mesh.Nearest(point, maxDistance, MakeFilter(areas));
    if (!found) return std::nullopt;
    return NavSample{found->position, AreaBit(mesh.AreaOf(found->polygon))};
}

std::optional<Vec3> NavMesh::Raycast(Vec3 from, Vec3 to, AreaMask areas) {
    LiveMesh& mesh = *Current().mesh;
    const dtQueryFilter filter = MakeFilter(areas);
    const std::optional<MeshPoint> start = mesh.Snap(from, filter);
    if (!start) return from;

    dtRaycastHit hit{};
    mesh.Query().raycast(start->polygon, &start->position.x, &to.x, &filter, 0, &hit);
    const Vec3 end = Lerp(start->position, to, hit.t);
    // Detour's ray runs in plan, so the gap is measured without height. A ray that ends 0.02 m
    // short of `to` counts as clear; one that ends 0.05 m short returns its end.
    if (Distance(end.XZ(), to.XZ()) < rayEndTolerance) return std::nullopt;
    return end;
}

std::optional<Vec3> NavMesh::ClosestEdge(Vec3 point, AreaMask areas) {
    LiveMesh& mesh = *Current().mesh;
    const dtQueryFilter filter = MakeFilter(areas);
    const std::optional<MeshPoint> start = mesh.Snap(point, filter);
    if (!start) return std::nullopt;

    // Starting at the radius makes a failed call look like one that met no wall: both leave 30,
    // and the check below then returns nothing.
    float distance = edgeSearchRadius;
    Vec3 edge;
    Vec3 normal;
    mesh.Query().findDistanceToWall(start->polygon, &start->position.x, edgeSearchRadius, &filter, &distance, &edge.x,
                                    &normal.x);
    if (distance >= edgeSearchRadius) return std::nullopt;
    return edge;
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to, AreaMask areas) {
    LiveMesh& mesh = *Current().mesh;
    // BakedCosts needs the ground, so this has to come before the filter is made.
    if (!mesh.Ground()) return {};
    const dtQueryFilter filter = MakeFilter(areas, BakedCosts(*mesh.Ground()));
    const std::optional<MeshPoint> start = mesh.Snap(from, filter);
    const std::optional<MeshPoint> goal = mesh.Snap(to, filter);
    if (!start || !goal) return {};

    const dtNavMeshQuery& query = mesh.LongQuery();
    std::array<dtPolyRef, maxPathPolygons> polygons;
    int polygonCount = 0;
    // If the goal is out of reach, Detour leads to the polygon nearest to it, and a way that
    // overflows the buffer is cut short. In both cases the last polygon is not the goal's, which
    // is what makes the path Partial below.
    query.findPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x, &filter, polygons.data(),
                   &polygonCount, maxPathPolygons);
    if (polygonCount == 0) return {};

    std::array<Vec3, maxPathCorners> corners;
    int cornerCount = 0;
    // Detour ends the legs at the point of the last polygon that is nearest to the goal.
    query.findStraightPath(&start->position.x, &goal->position.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                           nullptr, &cornerCount, maxPathCorners);
    const bool arrives = polygons[polygonCount - 1] == goal->polygon;
    return {arrives ? NavPath::Status::Complete : NavPath::Status::Partial,
            {corners.begin(), corners.begin() + cornerCount}};
}

void NavMesh::Step() {
    // Obstacles go first: they add and remove holes ahead of the rebuild, and set the velocity
    // that is handed to AddBox below.
    for (NavObstacle* obstacle : obstacles) obstacle->Step();
    mesh->RebuildOneTile();

    avoidance->Clear();
    for (const NavAgent* agent : agents) {
        if (agent->IsOnMesh()) avoidance->AddMover(agent->AsMover());
    }
    // A carved obstacle is already a hole in the mesh, so only the others are added as boxes to
    // steer around.
    for (const NavObstacle* obstacle : obstacles) {
        if (!obstacle->IsCarved()) avoidance->AddBox(obstacle->WorldBox(), obstacle->velocity);
    }
    // Runs after the avoidance data is complete, so that the first agent finds the same movers and
    // boxes in it as the last.
    for (NavAgent* agent : agents) agent->Step(*avoidance);
}

}  // namespace corvadine
