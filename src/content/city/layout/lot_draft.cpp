/*
 * Keeps track of one lot while it is filled, and cuts it into parcels. Plots, grown by a margin,
 * count as taken from the start; layouts then ask for parcels, add buildings and scatter props
 * over what is still free. Buildings and scattered props take their ground, but single props and
 * paving do not, so a layout that wants those kept clear must take the ground itself.
 */
#include "content/city/layout/lot_draft.h"

#include <utility>
#include "content/plan/places.h"

namespace corvadine::content::town {
namespace {

constexpr float plotMargin = 1;
constexpr int variantRange = 1000;

// Negative extents count as nothing; otherwise an area inverted both ways would multiply to a
// positive size.
float SizeOf(const Area& area) {
    return std::max(area.Width(), 0.f) * std::max(area.Depth(), 0.f);
}

Area Between(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z)};
}

/// The runs of a strip along a side that no plot reaches into.
std::vector<Area> Unbroken(const Area& strip, Side side, const std::vector<Area>& plots) {
    const bool alongX = side == North || side == South;
    std::vector<Area> runs{strip};
    for (const Area& plot : plots) {
        for (const Area& run : std::exchange(runs, {})) {
            if (!run.Overlaps(plot)) {
                runs.push_back(run);
                continue;
            }
            // A plot from 40 to 60 cuts a run of 0 to 100 into 0 to 40 and 60 to 100. A plot over
            // one end leaves a run of negative length, which Frontages skips as too narrow.
            Area before = run, after = run;
            (alongX ? before.maxX : before.maxZ) = alongX ? plot.minX : plot.minZ;
            (alongX ? after.minX : after.minZ) = alongX ? plot.maxX : plot.maxZ;
            runs.insert(runs.end(), {before, after});
        }
    }
    return runs;
}

}  // namespace

Area Strip(const Area& area, Side side, float fromDepth, float toDepth) {
    switch (side) {
    case North: return {area.minX, area.maxZ - toDepth, area.maxX, area.maxZ - fromDepth};
    case East: return {area.maxX - toDepth, area.minZ, area.maxX - fromDepth, area.maxZ};
    case South: return {area.minX, area.minZ + fromDepth, area.maxX, area.minZ + toDepth};
    case West: break;
    }
    return {area.minX + fromDepth, area.minZ, area.minX + toDepth, area.maxZ};
}

// Right is seen looking out, so on the south side it points west: -50 to -30 on a lot with x from
// 0 to 100 gives x from 80 to 100.
Area Slice(const Area& area, Side side, float from, float to) {
    const plan::Spot middle = MiddleOf(area, side);
    const float depth = side == North || side == South ? area.Depth() : area.Width();
    return Between(middle.Offset(from, 0, 0), middle.Offset(to, 0, -depth));
}

Tier Storeys(const Area& area, float bottom, int floors, float floorHeight, Facade facade, Color color) {
    return {{area, bottom, bottom + static_cast<float>(floors) * floorHeight}, floors, facade, color};
}

LotDraft::LotDraft(Quarter& quarter, int seed) : random(seed), quarter(quarter) {
    for (const plan::Plot& plot : plan::Plots()) {
        if (plot.area.Overlaps(Lot())) plots.push_back(plot.area.Grown(plotMargin));
    }
    // Plots stay listed apart, because parcels are cut around them alone.
    taken = plots;
}

Parcel LotDraft::ParcelOf(const Area& area, Side front) const {
    constexpr float touching = 0.01f;
    Parcel parcel{area, front, 0};
    for (Side side : allSides) {
        // A side faces a street when the area reaches within a centimetre of it; north and east
        // set bits 0 and 1, giving 3.
        if (Strip(Lot(), side, 0, touching).Overlaps(area)) parcel.streetSides |= 1u << side;
    }
    return parcel;
}

std::vector<Parcel> LotDraft::Frontages(float depth, float minWidth, float maxWidth) {
    std::vector<Parcel> parcels;
    for (Side side : allSides) {
        Area strip = Strip(Lot(), side, 0, depth);
        // The corners belong to the north and south sides.
        if (side == East || side == West) strip = Strip(strip, South, depth, strip.Depth() - depth);
        for (const Area& run : Unbroken(strip, side, plots)) {
            const float half = LengthOf(run, side) / 2;
            for (float at = -half; half - at >= minWidth;) {
                // With 18 and 24, a rest of 60 may give 20, then at most 22 of the remaining 40,
                // so that 18 are left. A rest under 36 is taken whole, which can exceed maxWidth.
                const float rest = half - at;
                const float width =
                    rest < 2 * minWidth ? rest : random.Range(minWidth, std::min(maxWidth, rest - minWidth));
                parcels.push_back(ParcelOf(Slice(run, side, at, at + width), side));
                at += width;
            }
        }
    }
    return parcels;
}

Area LotDraft::ClearOfPlots(Area area) const {
    for (const Area& plot : plots) {
        if (!area.Overlaps(plot)) continue;
        // Keeps the largest of the four pieces beside the plot: 40 by 30 with 12 by 10 gone from a
        // corner leaves 28 by 30 (840) rather than 40 by 20 (800). Later cuts only shrink it, so
        // it stays clear of earlier plots.
        area = std::ranges::max(
            {Area{area.minX, area.minZ, plot.minX, area.maxZ}, Area{plot.maxX, area.minZ, area.maxX, area.maxZ},
             Area{area.minX, area.minZ, area.maxX, plot.minZ}, Area{area.minX, plot.maxZ, area.maxX, area.maxZ}},
            {}, SizeOf);
    }
    return area;
}

std::vector<Parcel> LotDraft::Corners(float laneWidth) {
    constexpr float narrowest = 9;
    std::vector<Parcel> parcels;
    for (Side front : {North, South}) {
        const Area row = Strip(Lot(), front, 0, (Lot().Depth() - laneWidth) / 2);
        // The lane shifts by up to 7% of the width, drawn anew for each row, so the two need not
        // line up.
        const float lane = random.Range(-0.07f, 0.07f) * row.Width(), half = row.Width() / 2;
        for (const Area& corner :
             {Slice(row, front, -half, lane - laneWidth / 2), Slice(row, front, lane + laneWidth / 2, half)}) {
            const Area area = ClearOfPlots(corner);
            if (std::min(area.Width(), area.Depth()) >= narrowest) parcels.push_back(ParcelOf(area, front));
        }
    }
    return parcels;
}

bool LotDraft::IsFree(const Area& area) const {
    for (const Area& other : taken) {
        if (other.Overlaps(area)) return false;
    }
    return Lot().Encloses(area);
}

// The reference lasts until another building is added, which may move the list.
Building& LotDraft::Add(Building building) {
    building.seed = random.Range(0, variantRange);
    Take(building.Footprint());
    return quarter.buildings.emplace_back(std::move(building));
}

void LotDraft::Add(PropKind kind, plan::Spot spot, Vec3 scale) {
    quarter.props.push_back({kind, spot, random.Range(0, variantRange), scale});
}

void LotDraft::Pave(const Area& area, Ground ground, Color color) {
    quarter.patches.push_back({area, ground, color});
}

void LotDraft::Scatter(PropKind kind, const Area& within, int tries, float room) {
    // Relies on the order of PropKind. Plants get any yaw and a varied size; the rest stand square
    // to the lot at their own size.
    const bool grows = kind >= PropKind::Tree && kind <= PropKind::Bush;
    for (; tries > 0; --tries) {
        const float x = random.Range(within.minX, within.maxX), z = random.Range(within.minZ, within.maxZ);
        const Area ground = Area::Around(x, z, room, room);
        if (!IsFree(ground)) continue;
        Take(ground);
        const float yaw = grows ? random.Range(0.f, 360.f) : YawOf(random.Pick(allSides));
        Add(kind, {{x, plan::groundLevel, z}, yaw}, Vec3::one * (grows ? random.Range(0.95f, 1.45f) : 1));
    }
}

}  // namespace corvadine::content::town
