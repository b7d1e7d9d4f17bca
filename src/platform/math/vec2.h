/*
 * Supplies plane vector arithmetic by value: the binary operators change their own copy of the
 * left operand through the compound ones, and the lengths and distances all come down to Dot. One
 * tolerance decides both when a vector is too short to normalise and when two vectors count as
 * equal.
 */
#pragma once

#include "platform/math/scalar.h"

namespace corvadine {

/// Vectors shorter than this have no direction, and vectors nearer than this are equal.
inline constexpr float vectorTolerance = 1e-5f;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2& operator+=(Vec2 v) { return *this = {x + v.x, y + v.y}; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = {x - v.x, y - v.y}; }
    constexpr Vec2& operator*=(float s) { return *this = {x * s, y * s}; }
    constexpr Vec2& operator/=(float s) { return *this = {x / s, y / s}; }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return a += b;
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return a -= b;
}
constexpr Vec2 operator-(Vec2 v) {
    return {-v.x, -v.y};
}
constexpr Vec2 operator*(Vec2 v, float s) {
    return v *= s;
}
constexpr Vec2 operator*(float s, Vec2 v) {
    return v *= s;
}
constexpr Vec2 operator/(Vec2 v, float s) {
    return v /= s;
}
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}
constexpr float SqrDistance(Vec2 a, Vec2 b) {
    return SqrLength(a - b);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
// Not transitive: along one axis 0 equals 0.000009 and that equals 0.000018, but 0 does not equal
// 0.000018. Sorting or hashing must not rely on it.
constexpr bool operator==(Vec2 a, Vec2 b) {
    return SqrDistance(a, b) < Square(vectorTolerance);
}

/// A vector without a direction gives zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > vectorTolerance ? v / length : Vec2{};
}

// Comparing squares spares the root for vectors that are short enough already.
inline Vec2 ClampLength(Vec2 v, float maxLength) {
    return SqrLength(v) > Square(maxLength) ? Normalized(v) * maxLength : v;
}

constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// From (0, 0) to (3, 4) with a step of 1 this gives (0.6, 0.8). A step of 5 or more arrives
// without overshooting.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return from + ClampLength(to - from, maxStep);
}

}  // namespace corvadine
