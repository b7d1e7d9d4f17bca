/*
 * Lays out a park as a paved square with a pond at its centre, an avenue to it from each side, a
 * bandstand terrace and an empty meadow. All of that is taken first, so the trees, pines and
 * bushes scattered at the end keep off it. Avenues stop at the edge of the square, so the two
 * pavings meet without overlapping.
 */
#include "content/city/layout/lot_draft.h"
#include "content/kit/palette.h"

namespace corvadine::content::town {
namespace {

constexpr float pathWidth = 5;
constexpr Color gravel = Color::Hex(0xE6CFA4);

void LayPath(LotDraft& lot, const Area& path) {
    lot.Pave(path, Ground::Sand, gravel);
    lot.Take(path);
}

/// From a gate in the middle of one side to the square, between rows of poplars.
void LayAvenue(LotDraft& lot, const Area& square, Side side) {
    constexpr float pitch = 11;
    const plan::Spot gate = MiddleOf(lot.Lot(), side);
    const float length = Distance(gate.position, MiddleOf(square, side).position);
    const Area path = Slice(Strip(lot.Lot(), side, 0, length), side, -pathWidth / 2, pathWidth / 2);
    LayPath(lot, path);
    // Wider than the paving, to keep scattered trees out of the rows of poplars 5 from the middle.
    lot.Take(path.Grown(3));

    for (int step = 0; static_cast<float>(step) * pitch < length - 6; ++step) {
        const float depth = -4 - static_cast<float>(step) * pitch;
        for (float hand : {-1.f, 1.f}) {
            lot.Add(PropKind::Poplar, {gate.Offset(hand * 5, 0, depth), depth * 40}, Vec3::one * 1.25f);
            // Right on even steps, left on odd ones; a bench stands opposite each lantern.
            const bool lit = (step % 2 == 0) == (hand > 0);
            lot.Add(lit ? PropKind::Lantern : PropKind::Bench,
                    {gate.Offset(hand * 3, 0, depth - pitch / 2), gate.yaw - hand * 90});
        }
    }
    const float end = LengthOf(lot.Lot(), side) / 2 - 2;
    for (float hand : {-1.f, 1.f}) {
        constexpr int hedges = 3;
        // On a side of 134, end is 65 and the pitch 20: hedges 15 long centred at 15, 35 and 55,
        // with gaps of 5.
        const float pitchAlong = (end - pathWidth) / hedges;
        for (int hedge = 0; hedge < hedges; ++hedge) {
            const float along = pathWidth + pitchAlong * (static_cast<float>(hedge) + 0.5f);
            lot.Add(PropKind::Hedge, {gate.Offset(hand * along, 0, -0.7f), gate.yaw}, {(pitchAlong - 5) / 4, 1, 1});
        }
    }
}

}  // namespace

void LayOutPark(LotDraft& lot) {
    const Vec3 centre = lot.Lot().CenterAt(plan::groundLevel);
    const Area square = Area::Around(centre.x, centre.z, 25, 17);
    LayPath(lot, square);
    lot.Add(PropKind::Pond, {centre});
    for (Side side : allSides) {
        LayAvenue(lot, square, side);
        const plan::Spot rim = MiddleOf(square, side);
        for (float hand : {-1.f, 1.f}) {
            lot.Add(PropKind::Bench, {rim.Offset(hand * 7, 0, -1), rim.yaw + 180});
            lot.Add(PropKind::Lantern, {rim.Offset(hand * 10, 0, -1)});
            lot.Add(PropKind::FlowerBed, {rim.Offset(hand * 13, 0, 1.5f), rim.yaw}, {2, 1.2f, 1.6f});
        }
    }
    lot.Take(square.Grown(4));

    const Area terrace = Area::Around(centre.x + 48, centre.z + 42, 9, 9);
    LayPath(lot, terrace);
    lot.Add(PropKind::Bandstand, {terrace.CenterAt(plan::groundLevel)});
    // An open meadow.
    lot.Take(Area::Around(centre.x - 48, centre.z - 42, 24, 18));

    const Area lawns = lot.Lot().Grown(-4);
    // The widest room goes first; bushes fit into the gaps left.
    lot.Scatter(PropKind::Tree, lawns, 120, 4);
    lot.Scatter(PropKind::Pine, lawns, 40, 3);
    lot.Scatter(PropKind::Bush, lawns, 60, 1.2f);
}

}  // namespace corvadine::content::town
