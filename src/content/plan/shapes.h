#pragma once

#include <algorithm>

#include "platform/math/bounds.h"

namespace corvadine::plan {

/// Yaws by the compass. North is +z, east is +x.
constexpr float north = 0, east = 90, south = 180, west = 270;

/// A place on the ground (the feet, the wheels) and the way that something faces there.
struct Spot {
    Vec3 position{};
    float yaw = north;

    Quat Rotation() const { return Quat::Yaw(yaw); }
    Pose ToPose() const { return {position, Rotation()}; }
    Vec3 Forward() const { return Rotation() * Vec3::forward; }
    /// The point `right` metres to the side of this spot, `up` above it and `forward` ahead of it.
    Vec3 Offset(float right, float up, float forward) const { return ToPose().ToWorld({right, up, forward}); }
};

/// An axis-aligned rectangle seen from above. Its Vec2s are (x, z).
struct Area {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;

    static constexpr Area Around(float x, float z, float halfWidth, float halfDepth) {
        return {x - halfWidth, z - halfDepth, x + halfWidth, z + halfDepth};
    }

    constexpr float Width() const { return maxX - minX; }
    constexpr float Depth() const { return maxZ - minZ; }
    Vec2 Center() const { return {(minX + maxX) / 2, (minZ + maxZ) / 2}; }
    Vec3 CenterAt(float y) const { return {(minX + maxX) / 2, y, (minZ + maxZ) / 2}; }

    /// The west and south edges belong to it and the other two do not, so neighbours share no point.
    constexpr bool Contains(float x, float z) const { return x >= minX && x < maxX && z >= minZ && z < maxZ; }
    bool Contains(Vec3 point) const { return Contains(point.x, point.z); }
    constexpr bool Encloses(const Area& other) const {
        return other.minX >= minX && other.maxX <= maxX && other.minZ >= minZ && other.maxZ <= maxZ;
    }
    /// Touching is not overlapping.
    constexpr bool Overlaps(const Area& other) const {
        return minX < other.maxX && other.minX < maxX && minZ < other.maxZ && other.minZ < maxZ;
    }

    constexpr Area Grown(float margin) const { return {minX - margin, minZ - margin, maxX + margin, maxZ + margin}; }
    constexpr Area Joined(const Area& other) const {
        return {std::min(minX, other.minX), std::min(minZ, other.minZ), std::max(maxX, other.maxX),
                std::max(maxZ, other.maxZ)};
    }
    constexpr Area Clipped(const Area& other) const {
        return {std::max(minX, other.minX), std::max(minZ, other.minZ), std::min(maxX, other.maxX),
                std::min(maxZ, other.maxZ)};
    }
};

/// An axis-aligned box: an area between two heights.
struct Volume {
    Area area;
    float bottom = 0, top = 0;

    Vec3 Center() const { return area.CenterAt((bottom + top) / 2); }
    Vec3 Size() const { return {area.Width(), top - bottom, area.Depth()}; }
    Bounds ToBounds() const { return {{area.minX, bottom, area.minZ}, {area.maxX, top, area.maxZ}}; }
    bool Contains(Vec3 point) const { return area.Contains(point) && point.y >= bottom && point.y <= top; }
};

}  // namespace corvadine::plan
