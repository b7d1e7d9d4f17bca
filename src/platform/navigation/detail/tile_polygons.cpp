/*
 * Turns one compressed layer of height cells into a finished Detour tile. BuildTilePolygons
 * decompresses the layer, carves the obstacles out of it, has Detour trace regions, outlines and
 * polygons from what is left, and passes the mesh to ToDetourTile, which adds the links and copies
 * the result into bytes of its own. Everything in between lives in one ScratchMemory and goes when
 * the build returns. Empty bytes mean either a failed step or a layer without ground.
 */
#include "platform/base/log.h"
#include "platform/navigation/detail/lz4_compressor.h"
#include "platform/navigation/detail/tiles.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <cmath>
#include <memory>

namespace corvadine {
namespace {

/// How far an outline may stray from the cells that it follows.
constexpr float outlineErrorInCells = 1;
/// How far from a link's end the mesh may be.
constexpr float linkReach = 1;

/// Hands out the builder's scratch memory and frees all of it together.
class ScratchMemory final : public dtTileCacheAlloc {
public:
    // The block is uninitialised. Its address holds while the vector grows, because only the
    // owning pointers move.
    void* alloc(size_t size) override {
        return blocks.emplace_back(std::make_unique_for_overwrite<unsigned char[]>(size)).get();
    }
    void free(void*) override {}

private:
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
};

/// The links as the parallel arrays that Detour takes.
struct LinkArrays {
    explicit LinkArrays(std::span<const LinkShape> links) {
        for (const LinkShape& link : links) {
            ends.insert(ends.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
            radii.push_back(linkReach);
            flags.push_back(static_cast<unsigned short>(AreaBit(link.area)));
            areas.push_back(static_cast<unsigned char>(link.area));
            directions.push_back(DT_OFFMESH_CON_BIDIR);
            ids.push_back(link.id);
        }
    }

    // Lends pointers into the vectors, so this object must outlive the call that reads `params`.
    void AddTo(dtNavMeshCreateParams& params) const {
        params.offMeshConVerts = ends.data();
        params.offMeshConRad = radii.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConDir = directions.data();
        params.offMeshConUserID = ids.data();
        params.offMeshConCount = static_cast<int>(ids.size());
    }

    std::vector<float> ends, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, directions;
    std::vector<unsigned> ids;
};

float CellSize(const dtTileCacheLayerHeader& header) {
    return navTileSize / static_cast<float>(header.width);
}

void Carve(dtTileCacheLayer& layer, const NavBox& obstacle) {
    // Grown by the walker's radius, because the mesh says where its middle may be. A box of 2 by 1
    // by 4 m reaches 1.3, 1.4 and 2.3 m from its centre.
    const Vec3 reach = obstacle.size / 2.f + Vec3{walkerRadius, 2 * walkerClimb, walkerRadius};
    // Detour takes the turn in this precomputed form.
    const float half = Radians(obstacle.yaw) / 2;
    // These equal -sin(yaw) / 2 and cos(yaw) / 2: 0 and 0.5 without a turn, -0.5 and 0 at 90
    // degrees.
    const float turn[] = {std::cos(half) * std::sin(-half), std::cos(half) * std::cos(half) - 0.5f};
    dtMarkBoxArea(layer, layer.header->bmin, CellSize(*layer.header), navCellHeight, &obstacle.centre.x, &reach.x, turn,
                  DT_TILECACHE_NULL_AREA);
}

Bytes ToDetourTile(const dtTileCacheLayerHeader& header, dtTileCachePolyMesh& mesh, std::span<const LinkShape> links) {
    for (int i = 0; i < mesh.npolys; ++i) {
        // The height field holds each area number plus one.
        --mesh.areas[i];
        // A stored 4 is area 3 and gets flag 8. Area 15 gives 32768, the last bit that fits an
        // unsigned short.
        mesh.flags[i] = static_cast<unsigned short>(AreaBit(mesh.areas[i]));
    }

    // Zeroed, so there is no detail mesh and no bounding volume tree: Detour splits the polygons
    // into triangles itself and searches the tile one polygon at a time.
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = walkerHeight;
    params.walkableRadius = walkerRadius;
    params.walkableClimb = walkerClimb;
    params.tileX = header.tx;
    params.tileY = header.ty;
    params.tileLayer = header.tlayer;
    params.cs = CellSize(header);
    params.ch = navCellHeight;
    dtVcopy(params.bmin, header.bmin);
    dtVcopy(params.bmax, header.bmax);
    const LinkArrays linkArrays(links);
    linkArrays.AddTo(params);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses a mesh without polygons, so a layer that is carved away completely ends here.
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    Bytes bytes(data, data + size);
    dtFree(data);
    return bytes;
}

}  // namespace

Bytes BuildTilePolygons(const Bytes& cells, std::span<const NavBox> obstacles, std::span<const LinkShape> links) {
    ScratchMemory memory;
    Lz4Compressor compressor;
    dtTileCacheLayer* layer = nullptr;
    // Detour only reads the bytes, although its signature does not say so.
    auto* compressed = const_cast<unsigned char*>(cells.data());
    if (dtStatusFailed(
            dtDecompressTileCacheLayer(&memory, &compressor, compressed, static_cast<int>(cells.size()), &layer)))
        return {};
    // This has to come before the regions, which grow only over cells that still have an area.
    for (const NavBox& obstacle : obstacles) Carve(*layer, obstacle);

    // Cut to whole cells: 0.45 m at 0.1 m a cell gives 4.
    const int climb = static_cast<int>(walkerClimb / navCellHeight);
    dtTileCacheContourSet outlines{};
    dtTileCachePolyMesh mesh{};
    if (dtStatusFailed(dtBuildTileCacheRegions(&memory, *layer, climb)) ||
        dtStatusFailed(dtBuildTileCacheContours(&memory, *layer, climb, outlineErrorInCells, outlines)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&memory, outlines, mesh))) {
        LogError("The navigation tile at ({}, {}) has too many outlines", layer->header->bmin[0],
                 layer->header->bmin[2]);
        return {};
    }
    return ToDetourTile(*layer->header, mesh, links);
}

}  // namespace corvadine
