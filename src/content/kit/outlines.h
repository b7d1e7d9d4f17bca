#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vec3.h"

namespace corvadine::content {

/// A rectangle about the origin whose corners are rounded in `steps` facets, counter-clockwise.
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int steps = 2);
/// An ellipse about the origin, counter-clockwise. An even number of sides gives it flat ends.
std::vector<Vec2> Ellipse(Vec2 radii, int sides);
inline std::vector<Vec2> Circle(float radius, int sides) {
    return Ellipse({radius, radius}, sides);
}

/// Positive for an outline that runs counter-clockwise.
float SignedArea(std::span<const Vec2> outline);
/// The outline moved inwards by a distance, with mitred corners.
std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance);
/// Cuts an outline, which may be concave, into triangles that run the same way round as it does.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline);

/// The side from which the corners run clockwise; zero for a face without area.
Vec3 FaceNormal(std::span<const Vec3> corners);

}  // namespace corvadine::content
