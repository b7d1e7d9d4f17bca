#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/plan/shapes.h"

/// The island's ground. It is covered exactly once by: the streets' carriageways, the junctions' squares, the lots, a
/// pavement round each lot, a pavement round the whole town, and the shore between that pavement and the sea.
namespace corvadine::plan {

constexpr float seaLevel = -1;
constexpr float streetLevel = 3.1f;
constexpr float kerbHeight = 0.15f;
/// Of pavements, lots, the floors of walk-in shops and the level part of the shore.
constexpr float groundLevel = streetLevel + kerbHeight;

/// Every street has one cross-section. These are distances from its centre line; traffic keeps right.
constexpr float laneOffset = 2;
constexpr float parkingOffset = 5.6f;
constexpr float roadHalfWidth = 7;
constexpr float pavementWidth = 4;
constexpr float streetHalfWidth = roadHalfWidth + pavementWidth;

enum class District { Downtown, Shops, Housing, Harbour, Park };

/// The ground that a ring of streets and their pavement enclose.
struct Lot {
    Area area;
    District district;

    /// The lot with its pavement.
    Area Kerb() const { return area.Grown(pavementWidth); }
};

/// A crossing, a T or a bend. No street is a dead end.
struct Junction {
    static constexpr int noStreet = -1;

    Vec3 position;
    /// Indexes into `Streets()` of the arms to the north, east, south and west.
    std::array<int, 4> streets{noStreet, noStreet, noStreet, noStreet};
    bool hasLights = false;

    int ArmCount() const;
    Area Square() const { return Area::Around(position.x, position.z, roadHalfWidth, roadHalfWidth); }
};

/// A straight two-way street between two junctions, at least 80 m long.
struct Street {
    /// Indexes into `Junctions()`: the west or south end, then the east or north end.
    int from, to;
    bool runsEastWest;
    /// From kerb to kerb, and from one junction's square to the other's.
    Area carriageway;
};

enum class ShoreKind {
    Quay,   ///< Paved, ending in a wall that drops into the sea.
    Beach,  ///< Sand, running on down a long slope.
    Rocks,  ///< Grass, ending in a steep stony bank.
};

/// A rib of the shore. With the next one it makes a convex piece of level ground, no more than about 30 m long.
struct ShorePoint {
    /// On the outer edge of the pavement round the town.
    Vec2 inland;
    /// Where the level ground ends and the wall, slope or bank begins. These points are the island's outline.
    Vec2 edge;
    /// Of the piece from here to the next point.
    ShoreKind kind;
};

/// A tile of the island that is loaded as one scene. Every lot lies wholly in one; other things go by their centre.
struct Block {
    std::string name;
    Area area;

    Vec3 Pivot() const { return area.CenterAt(streetLevel); }
};

const std::vector<Lot>& Lots();
const std::vector<Junction>& Junctions();
const std::vector<Street>& Streets();
/// The corners of the kerb round the town, clockwise seen from above. The outer pavement lies to its left.
const std::vector<Vec2>& OuterKerb();
/// A closed ring, clockwise seen from above.
const std::vector<ShorePoint>& Shore();
const std::vector<Block>& Blocks();

/// The index of the block that holds a point, or of the nearest one for a point at sea.
int BlockAt(Vec3 point);
/// Null on streets, pavements, the shore and the sea.
const Lot* LotAt(Vec3 point);
/// On a carriageway or a junction's square.
bool IsRoad(Vec3 point);
/// Within the island's outline.
bool IsLand(Vec3 point);

}  // namespace corvadine::plan
