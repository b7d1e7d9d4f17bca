/*
 * Builds the whole town once, on first request, as a list of quarters. Lots come first, each
 * handed to the layout of its district, then the shore in stretches. Traffic lights follow, since
 * they must find the quarter that holds each pole, and blocks are looked up last. The rest is side
 * geometry that the layouts share, and what a building derives from its tiers.
 */
#include "content/city/layout/layout.h"

#include "content/city/layout/lot_draft.h"
#include "content/kit/palette.h"
#include "content/plan/places.h"
#include "platform/base/lists.h"

namespace corvadine::content::town {
namespace {

constexpr int piecesInStretch = 4;

// The draft writes into the quarter by reference and reads its lot, so the lot is set first. The
// quarter keeps the lot's address, so the plan's lots must outlive it.
Quarter LayOutLot(const plan::Lot& lot, int seed) {
    Quarter quarter{.area = lot.Kerb(), .lot = &lot};
    LotDraft draft(quarter, seed);
    switch (lot.district) {
    case plan::District::Downtown: LayOutDowntown(draft); break;
    case plan::District::Shops: LayOutShops(draft); break;
    case plan::District::Housing: LayOutHousing(draft); break;
    case plan::District::Harbour: LayOutHarbour(draft); break;
    case plan::District::Park: LayOutPark(draft); break;
    }
    for (const plan::Plot& plot : plan::Plots()) {
        if (plot.area.Overlaps(lot.area)) draft.Pave(plot.area.Clipped(lot.area), Ground::Concrete, palette::concrete);
    }
    const Area& kerb = quarter.area;
    const Vec2 corners[] = {
        {kerb.minX, kerb.maxZ}, {kerb.maxX, kerb.maxZ}, {kerb.maxX, kerb.minZ}, {kerb.minX, kerb.minZ}};
    // Clockwise from the north-west corner, in the order of Side, which keeps the road on the left
    // as FurnishPavement expects.
    for (Side side : allSides) FurnishPavement(quarter, corners[side], corners[(side + 1) % 4], lot.district);
    return quarter;
}

Quarter LayOutStretch(int firstPiece) {
    Quarter stretch{.firstPiece = firstPiece,
                    .pieceCount = std::min(piecesInStretch, Count(plan::Shore()) - firstPiece)};
    Bounds ground = Bounds::Empty();
    // One rib more than there are pieces, as a piece runs from its rib to the next; the index
    // wraps at the end of the shore.
    for (int piece = 0; piece <= stretch.pieceCount; ++piece) {
        ground.Include(AtHeight(RibAt(firstPiece + piece).kerb));
        ground.Include(AtHeight(RibAt(firstPiece + piece).foot));
    }
    stretch.area = {ground.min.x, ground.min.z, ground.max.x, ground.max.z};
    LayOutShore(stretch);
    return stretch;
}

/// Each hangs over the lane that it rules, from the far side of the junction, where a waiting driver sees it.
void AddTrafficLights(std::vector<Quarter>& quarters) {
    constexpr float toTheRight = plan::roadHalfWidth + 0.7f, beyond = 11.2f;
    for (int index = 0; index < Count(plan::Junctions()); ++index) {
        const plan::Junction& junction = plan::Junctions()[index];
        if (!junction.hasLights) continue;
        for (Side heading : allSides) {
            const Vec3 foot =
                plan::Spot{junction.position, YawOf(heading)}.Offset(toTheRight, plan::kerbHeight, beyond);
            // Relies on the plan: each pole must stand within some quarter's area.
            Quarter& home = *std::ranges::find_if(quarters, [&](const Quarter& at) { return at.area.Contains(foot); });
            home.props.push_back({PropKind::TrafficLight, {foot, YawOf(heading) + 180}, index});
        }
    }
}

std::vector<Quarter> LayOutTown() {
    std::vector<Quarter> quarters;
    // Seeds count up from 1 in plan order, so a lot inserted early reshuffles those after it.
    for (const plan::Lot& lot : plan::Lots()) quarters.push_back(LayOutLot(lot, Count(quarters) + 1));
    for (int piece = 0; piece < Count(plan::Shore()); piece += piecesInStretch)
        quarters.push_back(LayOutStretch(piece));
    AddTrafficLights(quarters);
    for (Quarter& quarter : quarters) quarter.block = plan::BlockAt(quarter.Pivot());
    return quarters;
}

}  // namespace

plan::Spot MiddleOf(const Area& area, Side side, float y) {
    const Vec3 centre = area.CenterAt(y);
    const Vec3 middles[] = {centre.WithZ(area.maxZ), centre.WithX(area.maxX), centre.WithZ(area.minZ),
                            centre.WithX(area.minX)};
    return {middles[side], YawOf(side)};
}

float LengthOf(const Area& area, Side side) {
    return side == North || side == South ? area.Width() : area.Depth();
}

// A house 12 by 9 gets 9 * 0.32 = 2.88; a sawtooth is 2.6 whatever the size.
float Building::RoofHeight() const {
    const float span = std::min(Top().area.Width(), Top().area.Depth());
    switch (roof) {
    case Roof::Gable:
    case Roof::Hip: return span * (kind == Kind::Warehouse ? 0.14f : kind == Kind::Shop ? 0.24f : 0.32f);
    case Roof::Sawtooth: return 2.6f;
    case Roof::Flat:
    case Roof::Bare: break;
    }
    return 0;
}

std::vector<Volume> Building::Solids() const {
    std::vector<Volume> solids;
    for (const Tier& tier : tiers) {
        // Two areas that enclose each other are equal. Only consecutive tiers join: two floors of
        // 3 on one outline become one box 6 high.
        const bool sameOutline =
            !solids.empty() && solids.back().area.Encloses(tier.box.area) && tier.box.area.Encloses(solids.back().area);
        if (sameOutline) {
            solids.back().top = tier.box.top;
        } else {
            solids.push_back(tier.box);
        }
    }
    return solids;
}

// The first caller builds the static while others wait, so nothing that LayOutTown calls may ask
// for Quarters.
const std::vector<Quarter>& Quarters() {
    static const std::vector<Quarter> quarters = LayOutTown();
    return quarters;
}

}  // namespace corvadine::content::town
