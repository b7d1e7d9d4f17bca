#pragma once

#include "content/city/layout/layout.h"
#include "platform/math/random.h"

namespace corvadine::content::town {

/// A share of a lot for one building.
struct Parcel {
    Area area;
    Side front;
    unsigned streetSides;
};

/// A lot while it is being built on. It knows which ground is taken, beginning with the plots of the sites.
class LotDraft {
public:
    LotDraft(Quarter& quarter, int seed);

    const Area& Lot() const { return quarter.lot->area; }

    /// Parcels of a depth all round the lot's edge, with widths between the two.
    std::vector<Parcel> Frontages(float depth, float minWidth, float maxWidth);
    /// The lot's four corners, with lanes of a width between them, each cut back from any plot.
    std::vector<Parcel> Corners(float laneWidth);

    bool IsFree(const Area& area) const;
    void Take(const Area& area) { taken.push_back(area); }

    Building& Add(Building building);
    void Add(PropKind kind, plan::Spot spot, Vec3 scale = Vec3::one);
    void Pave(const Area& area, Ground ground, Color color);
    /// Tries so many times to stand a prop on free ground within an area, with `room` metres clear all round it.
    void Scatter(PropKind kind, const Area& within, int tries, float room);

    RandomSource random;

private:
    Parcel ParcelOf(const Area& area, Side front) const;
    Area ClearOfPlots(Area area) const;

    Quarter& quarter;
    std::vector<Area> plots;
    std::vector<Area> taken;
};

/// The part of an area that lies between two depths behind one of its sides.
Area Strip(const Area& area, Side side, float fromDepth, float toDepth);
/// The part of an area between two distances to the right of the middle of one side, for someone who looks out.
Area Slice(const Area& area, Side side, float from, float to);
/// A tier that stands on the given height.
Tier Storeys(const Area& area, float bottom, int floors, float floorHeight, Facade facade, Color color);

void LayOutShops(LotDraft& lot);
void LayOutDowntown(LotDraft& lot);
void LayOutHousing(LotDraft& lot);
void LayOutHarbour(LotDraft& lot);
void LayOutPark(LotDraft& lot);
void LayOutShore(Quarter& stretch);

/// Lamps, trees, benches and bins along a kerb, which has the road on its left.
void FurnishPavement(Quarter& quarter, Vec2 from, Vec2 to, plan::District district);

}  // namespace corvadine::content::town
