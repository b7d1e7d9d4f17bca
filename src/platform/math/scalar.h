#pragma once

#include <algorithm>
#include <cmath>

namespace corvadine {

inline constexpr float pi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

constexpr float Square(float value) {
    return value * value;
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

/// Unlike std::clamp this tolerates low > high, where low wins for values below it.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, in 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A lerp that eases in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Wraps into [0, length), also from below zero.
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

/// Runs up to `length` and back to zero as `value` grows.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

/// The shortest turn from one angle to another, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return RoundToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return RoundToInt(std::ceil(value));
}

}  // namespace corvadine
