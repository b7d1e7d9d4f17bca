/*
 * Boxes and rectangles kept as their lowest and highest corners, from which centre, size and tests
 * are worked out on demand. Edges count as inside throughout. Nothing puts swapped corners right,
 * so whoever builds one keeps min at or below max; only Empty turns them round on purpose.
 */
#pragma once

#include <limits>

#include "platform/math/quat.h"

namespace corvadine {

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }

    /// Holds nothing until something is included.
    static constexpr Bounds Empty() {
        // With the corners inside out, the first point included becomes both min and max, with no
        // special case. Check IsEmpty before asking for a size, which would overflow to minus
        // infinity.
        constexpr Vec3 far = Vec3::one * std::numeric_limits<float>::max();
        return {far, -far};
    }

    // One axis is enough, because Empty inverts all three and Include changes them together. A box
    // of a single point is not empty.
    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 Extents() const { return Size() / 2; }
    // Clamps each axis by itself: for a box from 0 to 10, (12, 5, -3) gives (10, 5, 0), and a
    // point inside comes back unchanged.
    constexpr Vec3 ClosestPoint(Vec3 point) const { return Min(Max(point, min), max); }
    // A negative margin shrinks the box, and turns it inside out once it exceeds half the size.
    constexpr Bounds Grown(float margin) const { return {min - Vec3::one * margin, max + Vec3::one * margin}; }
    constexpr bool Contains(Vec3 point) const { return Overlaps({point, point}); }

    // Boxes that merely touch overlap, such as 0..1 and 1..2.
    constexpr bool Overlaps(const Bounds& other) const {
        return other.max.x >= min.x && other.min.x <= max.x && other.max.y >= min.y && other.min.y <= max.y &&
               other.max.z >= min.z && other.min.z <= max.z;
    }

    constexpr void Include(Vec3 point) { *this = {Min(min, point), Max(max, point)}; }
    constexpr void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }

    /// The smallest axis-aligned box round this one once it is scaled, turned and moved.
    constexpr Bounds Placed(Pose pose, Vec3 scale = Vec3::one) const {
        // A mirroring scale is negative, but half a size must not be.
        const Vec3 half = Abs(Extents() * scale);
        // Adds up how far each turned half axis reaches along the world axes. Half sizes (3, 1, 2)
        // turned 90 degrees about y reach (2, 1, 3).
        const Vec3 reach = Abs(pose.rotation * Vec3::right) * half.x + Abs(pose.rotation * Vec3::up) * half.y +
                           Abs(pose.rotation * Vec3::forward) * half.z;
        return Around(pose.ToWorld(Center() * scale), reach * 2);
    }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    constexpr bool Contains(Vec2 point) const { return Overlaps({point, point}); }

    constexpr bool Overlaps(const Rect& other) const {
        return other.max.x >= min.x && other.min.x <= max.x && other.max.y >= min.y && other.min.y <= max.y;
    }
};

}  // namespace corvadine
