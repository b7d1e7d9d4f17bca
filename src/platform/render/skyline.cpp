/*
 * Answers whether buildings hide a box from the eye, by comparing slopes of rise over level
 * distance. Add writes a building's slope into the directions it covers, for the rings at or
 * beyond its wall. Hides looks up the ring just inside a box and wants a steeper slope in every
 * direction that the box touches.
 */
#include "platform/render/skyline.h"

#include "platform/math/quat.h"

namespace corvadine {

float Skyline::LevelDistanceTo(const Bounds& box) const {
    return Distance(box.ClosestPoint(eye).XZ(), eye.XZ());
}

Skyline::Sector Skyline::SectorOf(const Bounds& box) const {
    const float middle = YawOf(box.Center() - eye);
    float left = 0, right = 0;
    for (float x : {box.min.x, box.max.x}) {
        for (float z : {box.min.z, box.max.z}) {
            // Angles are taken relative to the middle, so a box across the seam of the circle does
            // not seem to span nearly all of it.
            const float aside = DeltaAngle(middle, YawOf(Vec3{x, 0, z} - eye));
            left = std::min(left, aside);
            right = std::max(right, aside);
        }
    }
    constexpr float perDegree = directions / 360.f;
    // Rounding inwards keeps only directions that truly meet the box. From 10 to 12 degrees is
    // 56.9 to 68.3, so 57 to 68; Hides widens this to 56 to 69 to cover the edges.
    return {CeilToInt((middle + left) * perDegree), FloorToInt((middle + right) * perDegree)};
}

void Skyline::Add(const Bounds& box) {
    static const std::vector<Vec2> headings = [] {
        std::vector<Vec2> all;
        for (int index = 0; index < directions; ++index) {
            all.push_back((Quat::Yaw(360.f * static_cast<float>(index) / directions) * Vec3::forward).XZ());
        }
        return all;
    }();
    const float distance = LevelDistanceTo(box), rise = box.max.y - eye.y;
    if (distance == 0 || distance > ringDistances.back() || rise <= 0 || eye.y < box.min.y) return;

    slopes.resize(directions);
    const Vec2 gap = Abs(box.ClosestPoint(eye) - eye).XZ();
    const Sector sector = SectorOf(box);
    for (int index = sector.first; index <= sector.last; ++index) {
        const int direction = (index + directions) % directions;
        const Vec2 heading = headings[direction];
        // The ray meets the box once it has closed the gap on both axes, so the longer way counts.
        const float toWall = std::max(gap.x / std::max(std::abs(heading.x), vectorTolerance),
                                      gap.y / std::max(std::abs(heading.y), vectorTolerance));
        // Goes from the outermost ring inwards. A wall 40 away that rises 20 gives 0.5 to the
        // rings from 42 to 500.
        for (std::size_t ring = ringDistances.size(); ring-- > 0 && ringDistances[ring] >= toWall;) {
            slopes[direction][ring] = std::max(slopes[direction][ring], rise / toWall);
        }
    }
}

bool Skyline::Hides(const Bounds& box) const {
    if (slopes.empty()) return false;
    const float distance = LevelDistanceTo(box);
    const auto ring = std::ranges::upper_bound(ringDistances, distance) - ringDistances.begin() - 1;
    // A box 100 away uses the ring at 99. One nearer than 8 has no ring, which also keeps the
    // division below from zero.
    if (ring < 0) return false;

    const float slope = std::max(box.max.y - eye.y, 0.f) / distance;
    const Sector sector = SectorOf(box);
    for (int index = sector.first - 1; index <= sector.last + 1; ++index) {
        // Directions without a building hold 0 and a box below the eye counts as 0, so the test
        // must let equality fail.
        if (slopes[(index + directions) % directions][ring] <= slope) return false;
    }
    return true;
}

}  // namespace corvadine
