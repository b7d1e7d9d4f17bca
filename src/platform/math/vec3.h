#pragma once

#include "platform/math/scalar.h"
#include "platform/math/vec2.h"

namespace corvadine {

/// A point or direction in the left-handed world: x right, y up, z forward, in metres.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static const Vec3 zero, one, right, left, up, down, forward, back;

    constexpr Vec3& operator+=(Vec3 v) { return *this = {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3& operator*=(float s) { return *this = {x * s, y * s, z * s}; }
    constexpr Vec3& operator/=(float s) { return *this = {x / s, y / s, z / s}; }

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    constexpr Vec2 XY() const { return {x, y}; }
    /// As seen from above.
    constexpr Vec2 XZ() const { return {x, z}; }
};

inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1};
inline constexpr Vec3 Vec3::right{1, 0, 0}, Vec3::left{-1, 0, 0};
inline constexpr Vec3 Vec3::up{0, 1, 0}, Vec3::down{0, -1, 0};
inline constexpr Vec3 Vec3::forward{0, 0, 1}, Vec3::back{0, 0, -1};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return a += b;
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return a -= b;
}
constexpr Vec3 operator-(Vec3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vec3 operator*(Vec3 v, float s) {
    return v *= s;
}
constexpr Vec3 operator*(float s, Vec3 v) {
    return v *= s;
}
constexpr Vec3 operator/(Vec3 v, float s) {
    return v /= s;
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr float SqrLength(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec3 v) {
    return std::sqrt(SqrLength(v));
}
constexpr float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
constexpr bool operator==(Vec3 a, Vec3 b) {
    return SqrDistance(a, b) < Square(vectorTolerance);
}

constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
constexpr Vec3 Abs(Vec3 v) {
    return Max(v, -v);
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// A vector without a direction gives zero.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > vectorTolerance ? v / length : Vec3{};
}

inline Vec3 ClampLength(Vec3 v, float maxLength) {
    return SqrLength(v) > Square(maxLength) ? Normalized(v) * maxLength : v;
}

constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return from + ClampLength(to - from, maxStep);
}

/// The part of `v` that lies in the plane with this unit normal.
constexpr Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - normal * Dot(v, normal);
}

/// The angle between two vectors, 0..180 degrees; 0 if either is zero.
inline float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) == 0 || SqrLength(b) == 0) return 0;
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

/// As Angle, but negative when the turn runs counter-clockwise seen from the tip of `axis`.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

/// The compass heading of a direction in degrees: 0 along z, 90 along x.
inline float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    bool operator==(const Vec4&) const = default;
};

}  // namespace corvadine
