#include "content/city/layout/lot_draft.h"
#include "content/plan/places.h"

namespace corvadine::content::town {
namespace {

using enum PropKind;
using plan::District;

/// Furniture keeps to the kerb, so that people can walk behind it, and clear of the crossings at the corners.
constexpr float fromKerb = 0.75f;
constexpr float fromCorner = 9;
constexpr float lampSpacing = 30;

struct Furniture {
    PropKind lamp;
    std::optional<PropKind> tree;
    /// The middle of each gap between two lamps gets the next of these.
    std::vector<PropKind> extras;
    /// Which banner its street lamps carry; 0 is none.
    int banner = 0;
};

const Furniture& FurnitureOf(District district) {
    static const Furniture downtown{StreetLamp, Poplar, {Bin, Bench, Hydrant}, 1};
    static const Furniture shops{StreetLamp, Tree, {Bench, Bin, Mailbox, Bench, Hydrant}, 2};
    static const Furniture housing{Lantern, Tree, {Hydrant, Bin, Mailbox}};
    static const Furniture harbour{StreetLamp, std::nullopt, {Hydrant, Bin}};
    static const Furniture park{Lantern, Palm, {Bench, Bin, Bench}};
    const Furniture* byDistrict[] = {&downtown, &shops, &housing, &harbour, &park};
    return *byDistrict[static_cast<int>(district)];
}

/// Before a site's or a garage's plot, where cars drive in and the front must be seen, or where a player appears.
bool MustStayClear(Vec3 point) {
    constexpr float spawnRoom = 5;
    for (const plan::Plot& plot : plan::Plots()) {
        const Area& area = plot.area;
        if (Area{area.minX - 1, area.minZ - plan::pavementWidth, area.maxX + 1, area.minZ}.Contains(point)) return true;
    }
    return std::ranges::any_of(plan::RobberSpawns(),
                               [&](const plan::Spot& spawn) { return Distance(spawn.position, point) < spawnRoom; });
}

}  // namespace

void FurnishPavement(Quarter& quarter, Vec2 from, Vec2 to, District district) {
    const float length = Distance(from, to) - 2 * fromCorner;
    if (length < 0) return;
    const Furniture& furniture = FurnitureOf(district);
    const Vec2 along = Normalized(to - from), inwards{along.y, -along.x};
    const float towardsRoad = corvadine::YawOf(AtHeight(-inwards, 0));
    // A street has one kind of tree along each of its sides.
    const int look = RandomSource(std::abs(RoundToInt(from.x * 7 + from.y * 13))).Range(0, 1000);

    const auto add = [&](PropKind kind, float distance) {
        const Vec3 foot = AtHeight(from + along * (fromCorner + distance) + inwards * fromKerb);
        if (MustStayClear(foot)) return;
        const float yaw = kind == furniture.tree ? distance * 37 : kind == Bench ? towardsRoad + 180 : towardsRoad;
        quarter.props.push_back({kind, {foot, yaw}, kind == StreetLamp ? furniture.banner : look});
    };
    const int gaps = std::max(RoundToInt(length / lampSpacing), 1);
    const float gap = length / static_cast<float>(gaps);
    for (int index = 0; index < gaps; ++index) {
        const float start = gap * static_cast<float>(index);
        add(furniture.lamp, start);
        if (length < lampSpacing / 2) return;
        add(furniture.extras[(look + index) % furniture.extras.size()], start + gap / 2);
        if (!furniture.tree) continue;
        add(*furniture.tree, start + gap * 0.28f);
        add(*furniture.tree, start + gap * 0.72f);
    }
    add(furniture.lamp, length);
}

}  // namespace corvadine::content::town
