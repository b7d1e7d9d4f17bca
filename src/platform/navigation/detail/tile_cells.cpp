/*
 * Bakes one tile of ground into layers, one for each storey. Floors are rasterised into a grid of
 * cells, solids are cut out, the rest is shrunk by the walker's radius and split into storeys.
 * Each storey is kept twice: as compressed cells, from which LiveMesh rebuilds it around holes and
 * links, and as polygons ready to use.
 */
#include "platform/base/log.h"
#include "platform/navigation/detail/lz4_compressor.h"
#include "platform/navigation/detail/tiles.h"

#include <Recast.h>

#include <cmath>

namespace corvadine {
namespace {

constexpr int streetCellsPerTile = 64;
constexpr int roomCellsPerTile = 192;

// Rounds down, but forgives the error of the division: 8.9999 cells count as 9, while 8.9 count as
// 8.
int HeightInCells(float metres) {
    return static_cast<int>(metres / navCellHeight + 0.01f);
}

/// The grid that one tile is sampled on, with a border around it.
struct CellGrid {
    explicit CellGrid(const TileInput& input) {
        const int inner = input.detailed ? roomCellsPerTile : streetCellsPerTile;
        cellSize = navTileSize / static_cast<float>(inner);
        // Rounded up, so that walkers never get less room than their radius. A radius of 1.6 cells
        // gives a clearance of 2 and a border of 5, and a detailed tile is then 192 + 10 = 202
        // cells across. The border lets erosion at a tile's edge see the ground beyond it, so that
        // no gap opens between neighbours.
        clearance = static_cast<int>(std::ceil(walkerRadius / cellSize));
        border = clearance + 3;
        cells = inner + 2 * border;
        const float reach = static_cast<float>(border) * cellSize;
        min = input.min - Vec3{reach, 0, reach};
        max = Vec3{input.min.x + navTileSize + reach, input.top, input.min.z + navTileSize + reach};
    }

    float cellSize;
    int clearance;
    int border;
    int cells;
    Vec3 min;
    Vec3 max;
};

bool RasteriseFloors(rcContext& context, const TileInput& input, const CellGrid& grid, rcCompactHeightfield& ground) {
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, grid.cells, grid.cells, &grid.min.x, &grid.max.x, grid.cellSize,
                             navCellHeight))
        return false;

    const int climb = HeightInCells(walkerClimb);
    for (const NavGeometry::Floor* floor : input.floors) {
        // Recast's area 0 means "no ground".
        const auto area = static_cast<unsigned char>(floor->area + 1);
        // The corners go around the floor, which is split along the diagonal from a to c.
        const auto& [a, b, c, d] = floor->corners;
        if (!rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, climb)) return false;
        if (!rcRasterizeTriangle(&context, &a.x, &c.x, &d.x, area, field, climb)) return false;
    }
    // Has to run before the compact field is built, because that takes over only the spans still
    // marked as walkable.
    rcFilterWalkableLowHeightSpans(&context, HeightInCells(walkerHeight), field);
    return rcBuildCompactHeightfield(&context, HeightInCells(walkerHeight), climb, field, ground);
}

void RemoveGroundUnder(rcContext& context, NavBox solid, rcCompactHeightfield& ground) {
    const float bottom = solid.centre.y - solid.size.y / 2;
    const float top = bottom + solid.size.y;
    // Cells are tested at their centres, which a thin wall would slip between.
    solid.size += Vec3{ground.cs, 0, ground.cs};
    const auto footprint = solid.Footprint();
    // Clears floors from the solid's top down to a walker's height below its bottom, where a head
    // would hit it. Both ends give way by two cells, so a floor on top of the solid stays, as does
    // one with just enough headroom beneath. If walkers were 2 m tall and cells 0.1 m high, a
    // solid from 0 to 3 m would clear floors between -1.8 and 2.8 m.
    rcMarkConvexPolyArea(&context, &footprint[0].x, 4, bottom - walkerHeight + 2 * navCellHeight,
                         top - 2 * navCellHeight, RC_NULL_AREA, ground);
}

Bytes Compress(const TileInput& input, const rcHeightfieldLayer& layer, int storey) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = input.column;
    header.ty = input.row;
    // LiveMesh removes a tile's layers by their index in the list, so this number must match the
    // storey's place there.
    header.tlayer = storey;
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    // The size comes without the border, so it is 64 or 192 and fits the header's single byte.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);

    Lz4Compressor compressor;
    unsigned char* data = nullptr;
    int size = 0;
    if (dtStatusFailed(
            dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
        return {};
    // Detour allocated the data, so it is copied out and given back to Detour's allocator.
    Bytes bytes(data, data + size);
    dtFree(data);
    return bytes;
}

}  // namespace

std::vector<TileLayer> BakeTile(const TileInput& input) {
    if (input.floors.empty()) return {};

    rcContext context(false);
    const CellGrid grid(input);
    rcCompactHeightfield ground;
    rcHeightfieldLayerSet storeys;
    bool built = RasteriseFloors(context, input, grid, ground);
    if (built) {
        // Solids go before the erosion, so that the clearance is kept from walls as well as from
        // the edges of floors.
        for (const NavBox* solid : input.solids) RemoveGroundUnder(context, *solid, ground);
        built = rcErodeWalkableArea(&context, grid.clearance, ground) &&
                rcBuildHeightfieldLayers(&context, ground, grid.border, HeightInCells(walkerHeight), storeys);
    }
    if (!built) {
        LogError("The navigation tile at ({}, {}) is too intricate to bake", input.min.x, input.min.z);
        return {};
    }

    std::vector<TileLayer> layers;
    for (int storey = 0; storey < storeys.nlayers; ++storey) {
        Bytes cells = Compress(input, storeys.layers[storey], storey);
        // Built without holes or links, which is the state that LiveMesh returns to once a tile
        // has none. The cells are read here before they are moved into the layer.
        Bytes polygons = BuildTilePolygons(cells, {}, {});
        layers.push_back({std::move(cells), std::move(polygons)});
    }
    return layers;
}

}  // namespace corvadine
