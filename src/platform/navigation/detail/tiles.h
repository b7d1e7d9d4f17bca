#pragma once

#include "platform/navigation/nav_geometry.h"

#include <span>

namespace corvadine {

/// The mesh is cut into square tiles, so that a parked car or a door changes only a small part of it.
constexpr float navTileSize = 32;
constexpr float navCellHeight = 0.1f;
constexpr float walkerHeight = 1.8f;
constexpr float walkerRadius = 0.3f;
constexpr float walkerClimb = 0.45f;

/// The ground plane's rectangle around some points.
struct GroundRect {
    static GroundRect Around(std::span<const Vec3> points, float margin = 0);

    Vec2 min;
    Vec2 max;
};

/// Where a link joins the mesh.
struct LinkShape {
    Vec3 start;
    Vec3 end;
    int area = 0;
    unsigned id = 0;
};

using Bytes = std::vector<unsigned char>;

/// One storey of one tile.
struct TileLayer {
    /// Its compressed height field, from which the polygons are made again when something changes them.
    Bytes cells;
    /// Its Detour tile with no obstacle and no link; empty when nothing is left to stand on.
    Bytes polygons;
};

struct BakedNavMesh {
    /// The indexes into `tiles` of all that the rectangle touches.
    std::vector<int> TilesUnder(const GroundRect& rect) const;

    Vec3 origin;
    int columns = 0;
    int rows = 0;
    /// Row by row.
    std::vector<std::vector<TileLayer>> tiles;
    std::array<NavGeometry::Area, navAreaCount> areas;
};

/// The part of the geometry that reaches into one tile.
struct TileInput {
    int column = 0;
    int row = 0;
    Vec3 min;
    float top = 0;
    bool detailed = false;
    std::vector<const NavGeometry::Floor*> floors;
    std::vector<const NavBox*> solids;
};

/// How far beyond its tile a bake looks, so that the edges of neighbours meet.
constexpr float tileInputMargin = 2.5f;

std::vector<TileLayer> BakeTile(const TileInput& input);

/// Makes a layer's Detour tile with holes for the obstacles, and with the links that start or end in it.
Bytes BuildTilePolygons(const Bytes& cells, std::span<const NavBox> obstacles, std::span<const LinkShape> links);

}  // namespace corvadine
