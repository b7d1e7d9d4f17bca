#pragma once

#include "platform/navigation/detail/tiles.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace corvadine {

/// A point of the mesh and the polygon that it lies in.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

dtQueryFilter MakeFilter(AreaMask areas, const AreaCosts& costs = EvenAreaCosts());

/// A bake as it stands in the running game, with its present holes and links.
class LiveMesh {
public:
    LiveMesh();

    /// Replaces the ground, or takes it away when given none. Holes and links outlast it.
    void SetGround(std::shared_ptr<const BakedNavMesh> ground);
    const BakedNavMesh* Ground() const { return baked.get(); }

    /// A hole opens and closes within a few frames, see `RebuildOneTile`.
    unsigned AddHole(const NavBox& box);
    void RemoveHole(unsigned id);
    /// The very next query takes a link, or stops taking it.
    unsigned AddLink(LinkShape link);
    void RemoveLink(unsigned id);
    /// Spreads the work for holes over frames, as a dozen parked cars can come into range at once.
    void RebuildOneTile();

    /// For short searches: it gives up early, so that a walker's unreachable goal does not cost a tour of the city.
    dtNavMeshQuery& Query();
    /// For paths across the whole mesh.
    dtNavMeshQuery& LongQuery();
    /// Changes whenever polygons were replaced.
    unsigned Revision() const { return revision; }

    std::optional<MeshPoint> Nearest(Vec3 point, float radius, const dtQueryFilter& filter);
    /// Where something that stands at the point enters the mesh: strictly inside a polygon, and up to 12 m away.
    std::optional<MeshPoint> Snap(Vec3 point, const dtQueryFilter& filter);
    int AreaOf(dtPolyRef polygon) const;
    /// The id of the link that a corridor's polygon stands for.
    unsigned LinkOf(dtPolyRef polygon) const;

private:
    std::vector<int> TilesOf(const NavBox& hole) const;
    std::vector<int> TilesOf(const LinkShape& link) const;
    void RebuildLinkTiles();
    void Rebuild(int tile);
    void AddLayer(const Bytes& polygons);
    Vec3 CentreOf(dtPolyRef polygon) const;

    std::shared_ptr<const BakedNavMesh> baked;
    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery shortQuery;
    dtNavMeshQuery longQuery;
    std::map<unsigned, NavBox> holes;
    std::map<unsigned, LinkShape> links;
    std::set<int> staleForHoles;
    std::set<int> staleForLinks;
    unsigned lastId = 0;
    unsigned revision = 0;
};

}  // namespace corvadine
