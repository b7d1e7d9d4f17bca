/*
 * Collects the floors, solids and details for a bake, and reduces boxes and ramps to four corners
 * in the same order around.
 */
#include "platform/navigation/nav_geometry.h"

#include <cassert>

#include "platform/math/quat.h"

namespace corvadine {

std::array<Vec3, 4> NavBox::Footprint() const {
    const Quat turn = Quat::Yaw(yaw);
    const Vec3 right = turn * Vec3::right * (size.x / 2);
    const Vec3 forward = turn * Vec3::forward * (size.z / 2);
    const Vec3 base = centre - Vec3{0, size.y / 2, 0};
    return {base - right - forward, base - right + forward, base + right + forward, base + right - forward};
}

void NavGeometry::AddFloor(const NavBox& box, int area) {
    auto corners = box.Footprint();
    // Lifts the underside's corners to the top of the box.
    for (Vec3& corner : corners) corner.y += box.size.y;
    AddFloor(corners, area);
}

void NavGeometry::AddFloor(const std::array<Vec3, 4>& corners, int area) {
    assert(area >= 0 && area < navAreaCount);
    floors.push_back({corners, area});
}

void NavGeometry::AddRamp(Vec3 from, Vec3 to, float width, int area) {
    // Level even on a slope. From (0, 0, 0) to (0, 2, 6) with width 2 it is (1, 0, 0). The ends
    // must not lie straight above each other, or there is no sideways direction.
    const Vec3 side = Normalized(Cross(Vec3::up, to - from)) * (width / 2);
    AddFloor(std::array{from - side, to - side, to + side, from + side}, area);
}

void NavGeometry::AddSolid(const NavBox& box) {
    solids.push_back(box);
}

void NavGeometry::AddDetail(const NavBox& box) {
    details.push_back(box);
}

}  // namespace corvadine
