/*
 * Sorts a quarter's props of one role, and its street fronts, into clusters by where they stand,
 * with bounds round what they hold. `PlaceOf` gives the place of a prop, while a front goes by its
 * side, so props near a street share a cluster with the fronts on it. Clusters point into the
 * quarter, which has to outlive them.
 */
#include "content/city/clusters.h"

#include <map>

namespace corvadine::content::town {
namespace {

/// In metres.
constexpr float streetSideDepth = 12;
constexpr float patchSize = 64;
constexpr float frontReach = 3;
constexpr float roofClutterHeight = 4.5f;

/// A `Side` for what stands by a street, and some larger number for each patch further in.
int PlaceOf(const Quarter& quarter, Vec3 point) {
    const Area& area = quarter.area;
    if (!quarter.lot) return North;
    // In the order of `Side`, as the index of the least depth is returned as one.
    const float depths[] = {area.maxZ - point.z, area.maxX - point.x, point.z - area.minZ, point.x - area.minX};
    const float* least = std::ranges::min_element(depths);
    if (*least < streetSideDepth) return static_cast<int>(least - depths);
    const auto patch = [](float depth) { return FloorToInt((depth - streetSideDepth) / patchSize); };
    // At 150 from the south edge and 80 from the west, the patches are 2 and 1, which gives 301.
    // Numbers from 100 up cannot be mistaken for a side.
    return 100 * (patch(depths[South]) + 1) + patch(depths[West]);
}

/// Generous, as the model may not have been made yet.
Bounds RoomFor(const Prop& prop) {
    const PropType::Role role = TypeOf(prop.kind).role;
    const float reach = prop.kind == PropKind::TrafficLight ? 6.5f : role == PropType::Role::Large ? 5.3f : 4;
    const float height = role == PropType::Role::Large ? 9.6f : 7.5f;
    // What is stretched, such as a hedge, is long and thin; all else is as wide whichever way it is turned.
    const bool stretched = prop.scale.x != prop.scale.z;
    const Bounds room =
        stretched ? Bounds{{-2.1f, 0, -0.6f}, {2.1f, 1, 0.6f}} : Bounds{{-reach, -1, -reach}, {reach, height, reach}};
    return room.Placed({prop.spot.position, stretched ? prop.spot.Rotation() : Quat{}}, prop.scale);
}

Bounds RoomFor(const Building& building, Side side) {
    constexpr float signsHeight = 9.5f;
    // Takes in the whole shop up to above its roof, because the clutter there is built along with
    // its front.
    if (building.kind == Building::Kind::Shop) {
        return Volume{building.Footprint().Grown(frontReach), plan::groundLevel, building.Top().top + roofClutterHeight}
            .ToBounds();
    }
    const Vec3 size{LengthOf(building.Footprint(), side) + 1, signsHeight, 2 * frontReach};
    return Bounds::Around({0, size.y / 2, 0}, size).Placed(MiddleOf(building.Footprint(), side).ToPose());
}

}  // namespace

std::vector<Cluster> ClustersOf(const Quarter& quarter, PropType::Role role) {
    std::map<int, Cluster> byPlace;
    for (const Prop& prop : quarter.props) {
        if (TypeOf(prop.kind).role != role) continue;
        Cluster& cluster = byPlace[PlaceOf(quarter, prop.spot.position)];
        cluster.props.push_back(&prop);
        cluster.bounds.Include(RoomFor(prop));
    }
    for (const Building& building : quarter.buildings) {
        for (Side side : allSides) {
            // Fronts go with the small props, so that a call for another role does not bring them
            // in again.
            if (role != PropType::Role::Small || !building.FacesStreet(side)) continue;
            byPlace[side].fronts.push_back({&building, side});
            byPlace[side].bounds.Include(RoomFor(building, side));
        }
    }
    std::vector<Cluster> clusters;
    for (auto& [place, cluster] : byPlace) clusters.push_back(std::move(cluster));
    return clusters;
}

}  // namespace corvadine::content::town
