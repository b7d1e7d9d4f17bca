/*
 * Bakes the world's geometry into a grid of square tiles. LayOutTiles fits the grid around the
 * floors, SortIntoTiles gives each tile the pieces that reach into it, and BakeNavMesh then bakes
 * the tiles in parallel. Grid, inputs and TilesUnder share one numbering, row by row, and the
 * inputs point into the geometry, which must therefore stay unchanged until the bake is done.
 */
#include "platform/navigation/nav_bake.h"

#include "platform/base/lists.h"
#include "platform/base/workers.h"
#include "platform/navigation/detail/tiles.h"

#include <algorithm>
#include <cmath>

namespace corvadine {
namespace {

/// Lays the grid of tiles over all the floors and returns the height of the highest.
float LayOutTiles(const NavGeometry& geometry, BakedNavMesh& baked) {
    // Needs at least one floor; BakeNavMesh returns before this when there is none.
    Vec3 min = geometry.floors.front().corners[0];
    Vec3 max = min;
    for (const NavGeometry::Floor& floor : geometry.floors) {
        for (const Vec3 corner : floor.corners) {
            min = Min(min, corner);
            max = Max(max, corner);
        }
    }
    // The extra metre keeps floors off the grid's lower edges. Floors from x = 0.5 to 40 put the
    // origin at -1, and 41 / 32 gives two columns.
    baked.origin = Vec3{std::floor(min.x), std::floor(min.y), std::floor(min.z)} - Vec3::one;
    baked.columns = static_cast<int>((max.x - baked.origin.x) / navTileSize) + 1;
    baked.rows = static_cast<int>((max.z - baked.origin.z) / navTileSize) + 1;
    baked.tiles.resize(static_cast<size_t>(baked.columns) * baked.rows);
    return max.y;
}

std::vector<TileInput> SortIntoTiles(const NavGeometry& geometry, const BakedNavMesh& baked, float highestFloor) {
    std::vector<TileInput> inputs;
    for (int row = 0; row < baked.rows; ++row) {
        for (int column = 0; column < baked.columns; ++column) {
            // Added in the order of `row * columns + column`, so that the indexes from TilesUnder
            // fit.
            TileInput& input = inputs.emplace_back();
            input.column = column;
            input.row = row;
            input.min = baked.origin + Vec3{static_cast<float>(column), 0, static_cast<float>(row)} * navTileSize;
            input.top = highestFloor + walkerHeight;
        }
    }
    for (const NavGeometry::Floor& floor : geometry.floors) {
        for (int tile : baked.TilesUnder(GroundRect::Around(floor.corners, tileInputMargin)))
            inputs[tile].floors.push_back(&floor);
    }
    for (const NavBox& solid : geometry.solids) {
        for (int tile : baked.TilesUnder(GroundRect::Around(solid.Footprint(), tileInputMargin)))
            inputs[tile].solids.push_back(&solid);
    }
    // Without a margin, so a detail refines only the tiles that it touches itself.
    for (const NavBox& detail : geometry.details) {
        for (int tile : baked.TilesUnder(GroundRect::Around(detail.Footprint()))) inputs[tile].detailed = true;
    }
    return inputs;
}

}  // namespace

GroundRect GroundRect::Around(std::span<const Vec3> points, float margin) {
    // Needs at least one point.
    Vec3 min = points.front();
    Vec3 max = min;
    for (const Vec3 point : points) {
        min = Min(min, point);
        max = Max(max, point);
    }
    return {min.XZ() - Vec2{margin, margin}, max.XZ() + Vec2{margin, margin}};
}

std::vector<int> BakedNavMesh::TilesUnder(const GroundRect& rect) const {
    const Vec2 first = (rect.min - origin.XZ()) / navTileSize;
    const Vec2 last = (rect.max - origin.XZ()) / navTileSize;
    std::vector<int> found;
    // Rounds down instead of towards zero, so a rectangle wholly before the grid gives -1 and
    // finds nothing. With the origin at 0, one from x = 30 to 34 touches columns 0 and 1.
    for (int row = std::max(FloorToInt(first.y), 0); row <= std::min(FloorToInt(last.y), rows - 1); ++row) {
        for (int column = std::max(FloorToInt(first.x), 0); column <= std::min(FloorToInt(last.x), columns - 1);
             ++column)
            found.push_back(row * columns + column);
    }
    return found;
}

NavBake BakeNavMesh(const NavGeometry& geometry) {
    auto baked = std::make_shared<BakedNavMesh>();
    baked->areas = geometry.areas;
    if (geometry.floors.empty()) return baked;

    const float highestFloor = LayOutTiles(geometry, *baked);
    const std::vector<TileInput> inputs = SortIntoTiles(geometry, *baked, highestFloor);
    // Each task writes only its own element of `tiles`, which already has its full size, so no
    // lock is needed.
    ParallelFor(Count(inputs), [&](int tile) { baked->tiles[tile] = BakeTile(inputs[tile]); });
    return baked;
}

}  // namespace corvadine
