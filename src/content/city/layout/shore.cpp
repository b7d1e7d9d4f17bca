/*
 * Turns the outline of the shore into ribs, cross-sections that run from the kerb out to the sea
 * bed, and sets props on the ground between neighbouring ribs. `LayOutShore` walks the pieces of
 * one stretch, furnishes them, lays pavement along the straight runs and then adds the landmarks
 * whose nearest piece is among them. Piece `i` lies between ribs `i` and `i + 1` and takes its
 * kind from the first. Random choices are seeded with the piece's index, so a piece does not
 * depend on those furnished before it.
 */
#include "content/city/layout/lot_draft.h"
#include "platform/base/lists.h"

namespace corvadine::content::town {
namespace {

using enum PropKind;
using plan::ShoreKind;

/// Things that there is one of, or that float. Each belongs to the stretch of shore nearest to it.
const Prop landmarks[] = {
    {Lighthouse, {{-439, plan::groundLevel, 511}, 135}},
    {BigWheel, {{-345, plan::groundLevel, 152}, plan::east}},
    {Crane, {{96, plan::groundLevel, -262}, plan::east}},
    {Crane, {{96, plan::groundLevel, -215}, plan::east}, 1},
    {Crane, {{20, plan::groundLevel, -326.5f}, plan::south}},
    {Crane, {{-60, plan::groundLevel, -326.5f}, plan::south}, 1},
    {Freighter, {{114, plan::seaLevel, -243}, plan::north}},
    {Freighter, {{-20, plan::seaLevel, -346}, plan::west}, 1},
    {Sailboat, {{201, plan::seaLevel, 522}, 95}},
    {Sailboat, {{202, plan::seaLevel, 537}, 86}, 1},
    {Sailboat, {{201, plan::seaLevel, 552}, 92}, 2},
    {Sailboat, {{236, plan::seaLevel, 562}, 170}, 3},
    {Sailboat, {{330, plan::seaLevel, 560}, 30}, 1},
    {Sailboat, {{-455, plan::seaLevel, 110}, 200}},
    {Sailboat, {{-490, plan::seaLevel, 190}, 160}, 2},
    {Sailboat, {{445, plan::seaLevel, 320}, 20}, 3},
};

/// Metres from the edge of the level ground out to the sea bed.
float RunOf(ShoreKind kind) {
    return kind == ShoreKind::Quay ? 0 : kind == ShoreKind::Rocks ? 8 : 32;
}

// The unit vector to the left of the way between two points; along the shore that is towards the
// sea. The points must differ, since a step of no length has no direction.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {-along.y, along.x};
}

std::vector<ShoreRib> TraceRibs() {
    // The slope falls evenly, so the share of the drop above sea level is also the share of the
    // run that stays dry. If a quarter of the drop were above water, a 32 m beach would meet the
    // sea 8 m out.
    constexpr float shareAboveWater = (plan::groundLevel - plan::seaLevel) / (plan::groundLevel - seaBedLevel);
    const auto& points = plan::Shore();
    const int count = Count(points);
    std::vector<ShoreRib> ribs;
    for (int index = 0; index < count; ++index) {
        const auto &before = points[(index + count - 1) % count], &at = points[index],
                   &after = points[(index + 1) % count];
        const Vec2 in = LeftOf(before.inland, at.inland), out = LeftOf(at.inland, after.inland);
        // Lengthens the offset at a corner so that the pavement keeps its width on both sides of
        // it. At a right angle the normals (0, 1) and (1, 0) give (1, 1), which is 1.41 long. A
        // shore that doubled straight back would divide by zero.
        const Vec2 mitre = (in + out) / (1 + Dot(in, out));
        // A long slope takes its direction from further along the shore, or it would fold over itself in a bay.
        const int reach = before.kind == ShoreKind::Beach && at.kind == ShoreKind::Beach ? 3 : 1;
        // The outline is closed. Adding `count` before the remainder keeps the first points from
        // reaching a negative index.
        const Vec2 seawards =
            LeftOf(points[(index + count - reach) % count].edge, points[(index + reach) % count].edge);
        // Two pieces share this rib, so the shorter run wins. Where a beach meets a quay the run
        // is 0, and the quay stays upright to its very end.
        const Vec2 run = seawards * std::min(RunOf(before.kind), RunOf(at.kind));
        ribs.push_back({at.inland - mitre * plan::pavementWidth, at.inland, at.edge, at.edge + run * shareAboveWater,
                        at.edge + run, at.kind});
    }
    return ribs;
}

// Measures to the points of the shore, not to the lines between them. Of two equally near points
// the first wins.
int NearestPiece(Vec3 point) {
    const auto distance = [&](const plan::ShorePoint& at) { return SqrDistance(at.edge, point.XZ()); };
    return static_cast<int>(std::ranges::min_element(plan::Shore(), {}, distance) - plan::Shore().begin());
}

/// The ground between two ribs.
class Piece {
public:
    Piece(Quarter& stretch, int index) : stretch(stretch), from(RibAt(index)), to(RibAt(index + 1)), random(index) {}

    void Furnish() {
        switch (from.kind) {
        case ShoreKind::Quay: return FurnishQuay();
        case ShoreKind::Beach: return FurnishBeach();
        case ShoreKind::Rocks: return FurnishRocks();
        }
    }

private:
    // The narrower end counts, so that what fits here fits along the whole piece.
    float Breadth() const { return std::min(Distance(from.inland, from.edge), Distance(to.inland, to.edge)); }
    float Seawards() const { return corvadine::YawOf(AtHeight(LeftOf(from.edge, to.edge), 0)); }

    /// Both run from 0 to 1: along the shore, and from the pavement to the edge.
    Vec3 At(float along, float out) const {
        return AtHeight(Lerp(Lerp(from.inland, to.inland, along), Lerp(from.edge, to.edge, along), out));
    }

    // Drops a prop within 14 m of a landmark, but only if both stand at exactly the same height: a
    // ship at sea level clears nothing from the ground above.
    void Add(PropKind kind, Vec3 foot, float yaw, float scale = 1) {
        constexpr float landmarkRoom = 14;
        for (const Prop& landmark : landmarks) {
            const Vec3 taken = landmark.spot.position;
            if (taken.y == foot.y && Distance(taken, foot) < landmarkRoom) return;
        }
        stretch.props.push_back({kind, {foot, yaw}, random.Range(0, 1000), Vec3::one * scale});
    }

    void Plant(PropKind kind, float along, float out) {
        Add(kind, At(along, out), random.Range(0.f, 360.f), random.Range(0.95f, 1.4f));
    }

    void FurnishQuay() {
        for (float along : {0.25f, 0.75f}) Add(Bollard, At(along, 0.93f), Seawards());
        // The second coordinate of a plan point is its z, so the docks are the shore south of z =
        // 0.
        const bool inDocks = from.edge.y < 0;
        if (!inDocks) return Add(Bench, At(0.5f, 0.75f), Seawards());
        // Crates and barrels come up three times in ten each; the other four leave the spot empty.
        if (random.Chance(0.6f)) Add(random.Chance(0.5f) ? Crates : Barrels, At(0.5f, 0.45f), Seawards());
    }

    void FurnishBeach() {
        Plant(Palm, random.Range(0.1f, 0.9f), random.Range(0.12f, 0.3f));
        if (Breadth() < 16) return;
        for (float along : {0.2f, 0.5f, 0.8f}) {
            if (random.Chance(0.6f))
                Add(Parasol, At(along, random.Range(0.62f, 0.9f)), Seawards() + random.Range(-25.f, 25.f));
        }
        // One draw settles both, so a tower and huts do not meet: a quarter of the pieces get the
        // tower, 35 in a hundred the huts. Huts at 0.45, parasols from 0.62 to 0.9 and the tower
        // at 0.95 also keep to separate strips.
        const float luck = random.Value();
        if (luck < 0.25f) {
            Add(LifeguardTower, At(0.65f, 0.95f), Seawards());
        } else if (luck < 0.6f) {
            for (float along : {0.3f, 0.5f, 0.7f}) Add(BeachHut, At(along, 0.45f), Seawards());
        }
    }

    void FurnishRocks() {
        constexpr int boulders = 5;
        for (int boulder = 0; boulder < boulders; ++boulder) {
            // Gives each boulder its own fifth of the piece, so they cannot all bunch together.
            // Boulder 2 with a draw of 0.5 lands at (2 + 0.5) / 5 = 0.5.
            const float along = (static_cast<float>(boulder) + random.Value()) / boulders,
                        down = random.Range(0.1f, 1.f);
            const Vec2 spot = Lerp(Lerp(from.edge, to.edge, along), Lerp(from.waterline, to.waterline, along), down);
            // The height falls by the same share as the spot moves towards the waterline, which
            // keeps the boulder on the slope.
            Add(Boulder, AtHeight(spot, Lerp(plan::groundLevel, plan::seaLevel, down)), random.Range(0.f, 360.f),
                random.Range(1.f, 2.2f));
        }
        // Trees stand 7, 18, 29 metres and so on from the pavement, and more than 7 m from the
        // edge. A breadth of 30 gives two, at 7/30 and 18/30 of the way; 14 or less gives none.
        for (float breadth = 14; breadth < Breadth(); breadth += 11) {
            Plant(random.Chance(0.6f) ? Pine : Tree, random.Value(), (breadth - 7) / Breadth());
        }
        Plant(Bush, random.Value(), random.Range(0.3f, 0.85f));
    }

    Quarter& stretch;
    const ShoreRib& from;
    const ShoreRib& to;
    RandomSource random;
};

}  // namespace

// Wraps past the last rib to the first, so `index + 1` and `index + 2` need no check; a negative
// index is not allowed. The list does not change once built, so references into it stay good.
const ShoreRib& RibAt(int index) {
    static const std::vector<ShoreRib> ribs = TraceRibs();
    return ribs[index % Count(ribs)];
}

void LayOutShore(Quarter& stretch) {
    const int end = stretch.firstPiece + stretch.pieceCount;
    int straightFrom = stretch.firstPiece;
    for (int index = stretch.firstPiece; index < end; ++index) {
        Piece(stretch, index).Furnish();
        const ShoreRib &from = RibAt(straightFrom), &to = RibAt(index + 1);
        // A run goes on while the next piece turns by no more than 60 degrees, whose cosine is
        // 0.5, from the line of the whole run so far.
        const bool turns = Dot(LeftOf(from.kerb, to.kerb), LeftOf(to.kerb, RibAt(index + 2).kerb)) < 0.5f;
        if (!turns && index + 1 < end) continue;
        const plan::District like = from.kind == ShoreKind::Beach ? plan::District::Park : plan::District::Harbour;
        // The first rib of the run decides the district, even if later pieces are of another kind.
        // The ends are swapped, so the kerb is handed over with the sea on its right.
        FurnishPavement(stretch, to.kerb, from.kerb, like);
        straightFrom = index + 1;
    }
    static const std::vector<int> homes = [] {
        std::vector<int> pieces;
        for (const Prop& landmark : landmarks) pieces.push_back(NearestPiece(landmark.spot.position));
        return pieces;
    }();
    for (int index = 0; index < Count(homes); ++index) {
        // `homes` runs parallel to `landmarks`. They are pushed directly because `Add` would find
        // the landmark within 14 m of itself and drop it.
        if (homes[index] >= stretch.firstPiece && homes[index] < end) stretch.props.push_back(landmarks[index]);
    }
}

}  // namespace corvadine::content::town
