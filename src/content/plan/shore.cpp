#include <cmath>

#include "content/plan/grid.h"
#include "content/plan/island.h"

namespace corvadine::plan {
namespace {

using enum ShoreKind;

/// A corner of the town's outermost streets, the width of the shore there, and the shore from there to the next corner.
struct Corner {
    int column, row;
    float shoreWidth;
    ShoreKind kind;
};

/// Clockwise from the north end. Wide shores in the inner corners and narrow ones on the outer round the grid off.
constexpr Corner corners[] = {
    {3, 12, 8, Quay},   {6, 12, 8, Rocks},  {6, 11, 34, Rocks}, {7, 11, 12, Rocks}, {7, 10, 9, Quay},
    {6, 10, 9, Quay},   {6, 9, 9, Quay},    {7, 9, 9, Beach},   {7, 8, 48, Beach},  {8, 8, 22, Beach},
    {8, 5, 26, Rocks},  {7, 5, 44, Rocks},  {7, 3, 14, Quay},   {7, 0, 14, Quay},   {6, 0, 10, Quay},
    {6, 2, 10, Quay},   {5, 2, 10, Quay},   {5, 0, 10, Quay},   {2, 0, 14, Rocks},  {2, 1, 36, Rocks},
    {1, 1, 12, Rocks},  {1, 2, 40, Rocks},  {0, 2, 16, Rocks},  {0, 4, 24, Beach},  {1, 4, 52, Beach},
    {1, 7, 52, Beach},  {0, 7, 26, Beach},  {0, 9, 30, Rocks},  {1, 9, 46, Rocks},  {1, 10, 12, Rocks},
    {2, 10, 42, Rocks}, {2, 11, 12, Rocks}, {3, 11, 34, Rocks},
};
constexpr int cornerCount = std::size(corners);
constexpr float longestPiece = 26;

const Corner& CornerAt(int index) {
    return corners[(index + cornerCount) % cornerCount];
}
Vec2 NodeOf(int index) {
    return {grid::x[CornerAt(index).column], grid::z[CornerAt(index).row]};
}

/// Of the side that starts at a corner.
Vec2 Seaward(int index) {
    const Vec2 along = Normalized(NodeOf(index + 1) - NodeOf(index));
    return {-along.y, along.x};
}

/// The corner of the ring that runs `distance` outside the streets' centre lines.
Vec2 Outside(int index, float distance) {
    const Vec2 before = Seaward(index - 1), after = Seaward(index);
    return NodeOf(index) + (before == after ? after : before + after) * distance;
}

/// How far a natural shore strays from the straight line, `share` of the way along a side.
float Bulge(int side, float share, float length) {
    const ShoreKind kind = CornerAt(side).kind;
    if (kind == Quay) return 0;
    const float arch = std::sin(share * pi);
    const bool isBay = CornerAt(side).shoreWidth > 40 && CornerAt(side + 1).shoreWidth > 40;
    const float ripple = kind == Rocks ? 3 * std::sin(share * length * 0.11f + static_cast<float>(side) * 2.4f) : 0;
    return arch * ((isBay ? -0.06f : 0.08f) * length + ripple);
}

std::vector<ShorePoint> TraceShore() {
    std::vector<ShorePoint> shore;
    for (int side = 0; side < cornerCount; ++side) {
        const Vec2 inlandFrom = Outside(side, streetHalfWidth), inlandTo = Outside(side + 1, streetHalfWidth);
        const Vec2 edgeFrom = Outside(side, streetHalfWidth + CornerAt(side).shoreWidth);
        const Vec2 edgeTo = Outside(side + 1, streetHalfWidth + CornerAt(side + 1).shoreWidth);
        const float length = Distance(edgeFrom, edgeTo);
        const float pieces = std::ceil(std::max(length, Distance(inlandFrom, inlandTo)) / longestPiece);
        for (int piece = 0; piece < static_cast<int>(pieces); ++piece) {
            const float share = static_cast<float>(piece) / pieces;
            shore.push_back({inlandFrom + (inlandTo - inlandFrom) * share,
                             edgeFrom + (edgeTo - edgeFrom) * share + Seaward(side) * Bulge(side, share, length),
                             CornerAt(side).kind});
        }
    }
    return shore;
}

}  // namespace

const std::vector<Vec2>& OuterKerb() {
    static const std::vector<Vec2> kerb = [] {
        std::vector<Vec2> points;
        for (int i = 0; i < cornerCount; ++i) {
            if (Seaward(i - 1) != Seaward(i)) points.push_back(Outside(i, roadHalfWidth));
        }
        return points;
    }();
    return kerb;
}

const std::vector<ShorePoint>& Shore() {
    static const std::vector<ShorePoint> shore = TraceShore();
    return shore;
}

bool IsLand(Vec3 point) {
    bool inside = false;
    Vec2 a = Shore().back().edge;
    for (const ShorePoint& next : Shore()) {
        const Vec2 b = next.edge;
        if ((a.y > point.z) != (b.y > point.z) && point.x < a.x + (point.z - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
        a = b;
    }
    return inside;
}

}  // namespace corvadine::plan
