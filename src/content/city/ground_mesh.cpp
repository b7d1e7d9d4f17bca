/*
 * Builds the ground of one block as flat and sloping faces: carriageways and junctions at street
 * level, lots and shore at ground level with a kerbed pavement around them, and patches and paint
 * just above. Each public function walks the whole plan and keeps what belongs to the block,
 * quarters by their block number and roads by where their centre lies. Lots and shore are both
 * drawn as strips between neighbouring ribs, and share `AddPavement` for the part along the road.
 * Every strip must run with the road on its right, or its faces turn over.
 */
#include "content/city/ground_mesh.h"

#include "content/city/town_materials.h"
#include "content/kit/palette.h"

namespace corvadine::content::town {
namespace {

using plan::District;
using plan::groundLevel;
using plan::ShoreKind;
using plan::streetLevel;

// Shared by `AddLot`, which rounds the pavement, and `AddRoads`, which fills in the road that this
// lays bare.
constexpr float cornerRadius = 3.6f;
// Facets to a quarter circle, each turning 22.5 degrees.
constexpr int cornerFacets = 4;
constexpr float kerbWidth = 0.3f;
/// Faces reach this far under their neighbours where they share no corners, so that no crack shows.
constexpr float tuck = 0.01f;
// Patches and paint would lie in the same plane as the ground beneath and flicker; this lifts them
// just clear of it.
constexpr float overlayLift = 0.005f;

constexpr Color asphalt = Color::Hex(0x757781);
constexpr Color kerbStone = Color::Hex(0xECE7DC);

void AddFloor(MeshBuilder& mesh, const Area& area, float y, Finish finish) {
    mesh.Floor({area.minX, area.minZ}, {area.maxX, area.maxZ}, y, finish);
}

Finish PavementOf(District district) {
    switch (district) {
    case District::Downtown: return FinishOf(Ground::Paving, Color::Hex(0xD6D4D0));
    case District::Shops: return FinishOf(Ground::Paving, Color::Hex(0xE3CDB4));
    case District::Harbour: return FinishOf(Ground::Concrete, Color::Hex(0xCCC7BC));
    case District::Housing:
    case District::Park: break;
    }
    // Housing and parks, and also the whole shore, which asks for the park's pavement.
    return FinishOf(Ground::Paving, Color::Hex(0xDED6C6));
}

Finish Lawn() {
    return FinishOf(Ground::Grass, Color::Hex(0x8FC25E));
}

Finish GroundOf(District district) {
    if (district == District::Housing || district == District::Park) return Lawn();
    return FinishOf(Ground::Concrete, district == District::Harbour ? Color::Hex(0xA9A7A3) : Color::Hex(0xC4BDB1));
}

/// Two lines across the ground, between which a face is stretched. The second lies to the left of the first.
struct Edge {
    Vec3 from, to;
};

// The right edge comes first. Swapping the two reverses the corners' order and turns the face
// over.
void Span(MeshBuilder& mesh, Edge right, Edge left, Finish finish) {
    mesh.Quad(right.from, left.from, left.to, right.to, finish);
}

/// A kerb with the road on its right, and the pavement from there to `back`.
void AddPavement(MeshBuilder& mesh, Edge kerb, Edge back, Finish paving) {
    // A share of the way rather than a distance, so the stone widens where the pavement does, as
    // at a lot's rounded corners.
    constexpr float stoneShare = kerbWidth / plan::pavementWidth;
    const Finish stone = FinishOf(Ground::Sand, kerbStone);
    const Edge joint{Lerp(kerb.from, back.from, stoneShare), Lerp(kerb.to, back.to, stoneShare)};
    // The upright face of the kerb. It starts two tucks below the street because the fillings at
    // the junctions lie one tuck below it, and it has to reach under those too.
    Span(mesh, {kerb.from.WithY(streetLevel - 2 * tuck), kerb.to.WithY(streetLevel - 2 * tuck)}, kerb, stone);
    Span(mesh, kerb, joint, stone);
    Span(mesh, joint, back, paving);
}

void AddLot(MeshBuilder& mesh, const plan::Lot& lot) {
    AddFloor(mesh, lot.area, groundLevel, GroundOf(lot.district));

    // Anticlockwise from the north-east corner, which keeps the road on the right.
    const Area &area = lot.area, centres = lot.Kerb().Grown(-cornerRadius);
    std::vector<Edge> ribs;
    for (int corner = 0; corner < 4; ++corner) {
        const auto cornerOf = [corner](const Area& of) {
            return Vec3{corner == 0 || corner == 3 ? of.maxX : of.minX, groundLevel, corner < 2 ? of.maxZ : of.minZ};
        };
        for (int facet = 0; facet <= cornerFacets; ++facet) {
            // Each corner turns from the end of one side to the start of the next. The first goes
            // from 90, east, to 0, north; halfway round the second, at facet 2, the yaw is 90 - 90
            // * 1.5 = -45, north-west.
            const float yaw = 90 - 90 * (static_cast<float>(corner) + static_cast<float>(facet) / cornerFacets);
            // All five ribs of a corner end in the same point of the lot, so the paving there is a
            // fan of triangles.
            ribs.push_back({cornerOf(centres) + Quat::Yaw(yaw) * Vec3{0, 0, cornerRadius}, cornerOf(area)});
        }
    }
    for (std::size_t index = 0; index < ribs.size(); ++index) {
        // The last rib joins up with the first, which closes the ring. Of the 20 pieces, 16 are
        // corner facets and four are the straight sides.
        const Edge &rib = ribs[index], &next = ribs[(index + 1) % ribs.size()];
        AddPavement(mesh, {rib.from, next.from}, {rib.to, next.to}, PavementOf(lot.district));
    }
}

// The strip from the kerb down to the sea bed, between two neighbouring ribs. Its kind is that of
// the rib where it starts.
void AddShorePiece(MeshBuilder& mesh, const ShoreRib& from, const ShoreRib& to) {
    const auto along = [&](Vec2 ShoreRib::* line, float y) {
        return Edge{AtHeight(from.*line, y), AtHeight(to.*line, y)};
    };
    const Edge inland = along(&ShoreRib::inland, groundLevel), edge = along(&ShoreRib::edge, groundLevel);
    const Edge waterline = along(&ShoreRib::waterline, plan::seaLevel), foot = along(&ShoreRib::foot, seaBedLevel);
    const auto between = [](Edge a, Edge b, float share) {
        return Edge{Lerp(a.from, b.from, share), Lerp(a.to, b.to, share)};
    };
    const auto addSlope = [&](Finish dry, Finish wet, float dryShare) {
        // The change from dry to wet lies above the sea. With a share of 0.75 it comes three
        // quarters of the way down from the edge, and the wet face runs from there straight to the
        // foot, under the water.
        const Edge tideMark = between(edge, waterline, dryShare);
        Span(mesh, edge, tideMark, dry);
        Span(mesh, tideMark, foot, wet);
    };

    AddPavement(mesh, along(&ShoreRib::kerb, groundLevel), inland, PavementOf(District::Park));
    switch (from.kind) {
    case ShoreKind::Quay: {
        // The outermost tenth of the quay is its coping stone.
        const Edge coping = between(inland, edge, 0.9f);
        Span(mesh, inland, coping, FinishOf(Ground::Concrete, palette::concrete));
        Span(mesh, coping, edge, FinishOf(Ground::Sand, kerbStone));
        return addSlope(FinishOf(Ground::Paving, palette::concrete), FinishOf(Ground::Paving, Color::Hex(0x66766A)),
                        0.75f);
    }
    case ShoreKind::Beach: {
        const Finish sand = FinishOf(Ground::Sand, Color::Hex(0xFBE5B0));
        Span(mesh, inland, edge, sand);
        return addSlope(sand, FinishOf(Ground::Sand, Color::Hex(0xE3C791)), 0.85f);
    }
    case ShoreKind::Rocks:
        Span(mesh, inland, edge, Lawn());
        return addSlope(FinishOf(Ground::Grass, Color::Hex(0xB5AC9C)), FinishOf(Ground::Grass, Color::Hex(0x7B7D78)),
                        0.8f);
    }
}

// The centre decides, so a street or junction that crosses the border of a block is drawn whole,
// and not cut in two.
bool LiesIn(const Area& area, int block) {
    return plan::Blocks()[block].area.Contains(area.CenterAt(0));
}

/// Paints in a street's own frame: z runs along it from one end of the carriageway, and x across from the centre line.
void MarkStreetHalf(MeshBuilder& mesh, float length, const plan::Junction& junction) {
    constexpr float lineWidth = 0.16f, laneEdge = 4.25f, crossingEnd = 3.7f, stopLine = 4.5f, bayLength = 6.5f;
    const Finish white = FinishOf(Ground::Asphalt, Color::Hex(0xF4F1E8));
    const auto paint = [&](Area area, Finish finish) { AddFloor(mesh, area, streetLevel + overlayLift, finish); };

    // A junction of two arms is a mere bend or passage, and gets neither crossing nor stop line.
    if (junction.ArmCount() > 2) {
        // Eleven stripes, from -6 to 6. The limit of 6.5 keeps the last one despite rounding in
        // the repeated sum.
        for (float x = -6; x < 6.5f; x += 1.2f) paint({x - 0.3f, 0.6f, x + 0.3f, crossingEnd}, white);
        paint({-laneEdge, stopLine, -0.35f, stopLine + 0.45f}, white);
    }
    const float start = junction.ArmCount() > 2 ? stopLine : 0;
    const Finish yellow = FinishOf(Ground::Asphalt, palette::yellow);
    for (float x : {-0.16f, 0.16f}) paint({x - lineWidth / 2, start, x + lineWidth / 2, start + 14}, yellow);
    // Dashes of 3, every 7, from the middle back to the double line. The first is cut off at the
    // middle, and the other half of the street adds the rest. With a length of 80 and a start of
    // 4.5 they are centred on 40, 33 and 26; the next would begin at 17.5, short of the limit of
    // 20.5.
    for (float z = length / 2; z - 1.5f > start + 16; z -= 7) {
        paint({-lineWidth / 2, z - 1.5f, lineWidth / 2, std::min(z + 1.5f, length / 2)}, yellow);
    }
    for (float side : {-1.f, 1.f}) {
        const float x = side * laneEdge;
        paint({x - lineWidth / 2, start + 0.45f, x + lineWidth / 2, length / 2}, white);
        // Starting half a bay from the middle leaves one whole bay across it, 3.25 from either
        // side.
        for (float z = length / 2 - bayLength / 2; z > 12; z -= bayLength) {
            paint(Area::Around(side * (laneEdge + 0.58f), z, 0.5f, lineWidth / 2), white);
        }
    }
    mesh.Disc({1.9f, streetLevel + overlayLift, length * 0.3f}, 0.45f, FinishOf(Ground::Asphalt, asphalt.Shaded(0.72f)),
              8);
}

}  // namespace

void AddRoads(MeshBuilder& mesh, int block) {
    const Finish finish = FinishOf(Ground::Asphalt, asphalt);
    for (const plan::Street& street : plan::Streets()) {
        if (LiesIn(street.carriageway, block)) AddFloor(mesh, street.carriageway, streetLevel, finish);
    }
    for (const plan::Junction& junction : plan::Junctions()) {
        if (!LiesIn(junction.Square(), block)) continue;
        AddFloor(mesh, junction.Square(), streetLevel, finish);
        // Where the pavements' corners are rounded off.
        constexpr float offset = plan::roadHalfWidth + cornerRadius / 2, half = cornerRadius / 2 + 0.1f;
        for (Vec2 corner : {Vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const Vec2 centre = junction.position.XZ() + corner * offset;
            AddFloor(mesh, Area::Around(centre.x, centre.y, half, half), streetLevel - tuck, finish);
        }
    }
}

void AddLand(MeshBuilder& mesh, int block) {
    for (const Quarter& quarter : Quarters()) {
        if (quarter.block != block) continue;
        if (quarter.lot) AddLot(mesh, *quarter.lot);
        for (int piece = quarter.firstPiece; piece < quarter.firstPiece + quarter.pieceCount; ++piece) {
            // Neighbouring pieces share a rib, so they meet without a gap.
            AddShorePiece(mesh, RibAt(piece), RibAt(piece + 1));
        }
    }
}

void AddPatches(MeshBuilder& mesh, int block) {
    for (const Quarter& quarter : Quarters()) {
        if (quarter.block != block) continue;
        for (const Patch& patch : quarter.patches) {
            AddFloor(mesh, patch.area, groundLevel + overlayLift, FinishOf(patch.ground, patch.color));
        }
    }
}

void AddRoadMarkings(MeshBuilder& mesh, int block) {
    for (const plan::Street& street : plan::Streets()) {
        if (!LiesIn(street.carriageway, block)) continue;
        const Side firstEnd = street.runsEastWest ? West : South, lastEnd = street.runsEastWest ? East : North;
        const float length = street.runsEastWest ? street.carriageway.Width() : street.carriageway.Depth();
        for (const auto& [end, junction] : {std::pair{firstEnd, street.from}, {lastEnd, street.to}}) {
            // The frame stands in the middle of the street's end and looks along it, hence the
            // half turn from the outward side. It has to last while the half is painted, so keep
            // `fromEnd` in scope. As the two frames face each other, each stop line falls on the
            // opposite side of the road.
            const auto fromEnd = mesh.At(MiddleOf(street.carriageway, end, 0).position, {0, YawOf(end) + 180, 0});
            MarkStreetHalf(mesh, length, plan::Junctions()[junction]);
        }
    }
}

}  // namespace corvadine::content::town
