/*
 * Makes, measures, shrinks and cuts up closed outlines, given as lists of points whose last joins
 * the first. The sign of the area tells which way an outline runs; insetting and triangulating
 * both ask for it first, so they take either direction.
 */
#include "content/kit/outlines.h"

#include <algorithm>
#include <numeric>

namespace corvadine::content {
namespace {

// Twice the signed area of the triangle between a and b: positive where b lies counter-clockwise
// of a.
float Wedge(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A unit vector, or zero when the points coincide, so a doubled point adds no direction of its
// own.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const float length = Distance(from, to);
    return length > 0 ? Vec2{from.y - to.y, to.x - from.x} / length : Vec2{};
}

}  // namespace

// Each corner adds steps + 1 points, both ends of its quarter turn included. `steps` is a divisor
// and must be at least 1.
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int steps) {
    std::vector<Vec2> outline;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (corner + static_cast<float>(step) / steps) * pi / 2;
            outline.push_back(corners[corner] * (size / 2 - Vec2{radius, radius}) +
                              radius * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    return outline;
}

std::vector<Vec2> Ellipse(Vec2 radii, int sides) {
    std::vector<Vec2> outline;
    for (int side = 0; side < sides; ++side) {
        // The odd half step puts a side, not a corner, across each axis when the sides are even:
        // four of them have corners at 45, 135, 225 and 315 degrees.
        const float angle = (2 * side + 1) * pi / sides;
        outline.push_back(radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

// Sums a fan of triangles from the first point. Those that run backwards count negative, so
// concave outlines come out right too. Under three points give 0.
float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Wedge(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

std::vector<Vec2> Inset(std::span<const Vec2> outline, float distance) {
    // Limits how far the mitre of a very sharp corner may shoot out.
    constexpr float sharpestCorner = 0.35f;
    // The inside is on the left of a counter-clockwise outline and on the right of a clockwise
    // one.
    const float leftwards = SignedArea(outline) > 0 ? distance : -distance;
    const std::size_t count = outline.size();
    std::vector<Vec2> inner;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = LeftOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = LeftOf(outline[i], outline[(i + 1) % count]);
        // The divisor makes both sides move by the full distance. On a straight run the normals
        // add up to 2 and are divided by 2; at a right angle they add up to a diagonal of 1.41,
        // divided by 1.
        inner.push_back(outline[i] + (before + after) * leftwards / std::max(1 + Dot(before, after), sharpestCorner));
    }
    return inner;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> outline) {
    const float turn = SignedArea(outline) > 0 ? 1 : -1;
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<std::uint32_t, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear turns the same way as the outline and has no other remaining corner in or on it.
        // Points that share a place with one of its corners don't count, so an outline may touch
        // itself there.
        return turn * Wedge(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2 point = outline[other];
                   return point != a && point != b && point != c && turn * Wedge(b - a, point - a) >= 0 &&
                          turn * Wedge(c - b, point - b) >= 0 && turn * Wedge(a - c, point - c) >= 0;
               });
    };

    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; it then loses its last corner regardless.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        // The triangle is stored before its tip is erased, as `cornerAt` reads the remaining
        // corners. Each round removes one, so five corners give three triangles.
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

Vec3 FaceNormal(std::span<const Vec3> corners) {
    constexpr float smallestArea = 1e-10f;
    Vec3 sum;
    // For a flat face the sum is as long as twice the area, and the backward parts of a concave
    // one cancel out.
    for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const float length = Length(sum);
    return length > smallestArea ? sum / length : Vec3::zero;
}

}  // namespace corvadine::content
