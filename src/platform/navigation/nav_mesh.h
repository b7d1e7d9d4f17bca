#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/service.h"
#include "platform/navigation/nav_area.h"
#include "platform/navigation/nav_path.h"

namespace corvadine {

class Avoidance;
class LiveMesh;
class NavAgent;
class NavLink;
class NavObstacle;

struct NavSample {
    Vec3 position;
    /// The bit of the area that it lies in.
    AreaMask area = 0;
};

/// The one navigation mesh that people and cars find their way on. A NavSurface provides it; without one every query
/// comes back empty.
///
/// Rays, edges and paths start from the nearest point of their areas, up to 12 m away. To them the border of any other
/// area is an edge of the mesh.
class NavMesh : public Service<NavMesh> {
public:
    NavMesh();
    ~NavMesh();

    /// The bit of the area with this name; 0 if there is none.
    static AreaMask AreaNamed(std::string_view name);
    /// The nearest point of those areas.
    static std::optional<NavSample> Sample(Vec3 point, float maxDistance, AreaMask areas = allAreas);
    /// Where a straight walk meets an edge; nothing when the way is clear. Off the mesh it is blocked where it starts.
    static std::optional<Vec3> Raycast(Vec3 from, Vec3 to, AreaMask areas = allAreas);
    /// The nearest point of an edge, within 30 m.
    static std::optional<Vec3> ClosestEdge(Vec3 point, AreaMask areas = allAreas);
    /// The cheapest way by the area costs that were baked with the mesh.
    static NavPath CalculatePath(Vec3 from, Vec3 to, AreaMask areas = allAreas);

    /// The engine calls this at the start of each physics step, so that step handlers see where agents are heading.
    void Step();

private:
    friend class NavAgent;
    friend class NavLink;
    friend class NavObstacle;
    friend class NavSurface;

    std::unique_ptr<LiveMesh> mesh;
    std::unique_ptr<Avoidance> avoidance;
    // The live ones.
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    std::vector<NavLink*> links;
};

}  // namespace corvadine
