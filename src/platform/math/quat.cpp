/*
 * Makes, blends and measures rotations, passing through glm for the trigonometry. The other
 * constructors build on AngleAxis and FromTo, and the blends normalise their result so that
 * rounding does not build up. The Vec3 versions at the end turn a direction by blending from
 * identity towards the rotation that joins the two.
 */
#include "platform/math/quat.h"

#include <glm/gtc/quaternion.hpp>

namespace corvadine {
namespace {

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(Quat q) {
    // glm's constructor takes w first, while Quat keeps it last.
    return {q.w, q.x, q.y, q.z};
}
Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // A cross product with a nearly parallel axis would vanish, so directions close to x are
    // crossed with forward instead.
    return Normalized(Cross(direction, std::abs(direction.x) < 0.9f ? Vec3::right : Vec3::forward));
}

/// Rounding noise just below zero would otherwise read as almost a full turn.
float ToFullCircle(double radians) {
    constexpr float noiseDegrees = 1e-4f;
    const float degrees = Degrees(static_cast<float>(radians));
    // -30 comes out as 330.
    return std::abs(degrees) < noiseDegrees ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat Quat::Euler(float pitch, float yaw, float roll) {
    // The rightmost turn applies first: roll, then pitch, then yaw.
    return AngleAxis(yaw, Vec3::up) * AngleAxis(pitch, Vec3::right) * AngleAxis(roll, Vec3::forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3::zero ? identity : FromGlm(glm::angleAxis(Radians(degrees), ToGlm(axis)));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3::zero) return identity;
    const Vec3 right = Normalized(Cross(up, forward));
    // With up along forward there is no sideways direction to find, so the shortest turn is taken
    // and the roll is left to it.
    if (right == Vec3::zero) return FromTo(Vec3::forward, forward);
    return Normalized(FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward)))));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions the cross product and 1 + cosine both vanish, so any perpendicular
    // axis serves for the half turn.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(from));
    const Vec3 axis = Cross(from, to);
    // Normalising this halves the angle without trigonometry: at 90 degrees the axis part and w
    // are both 1, and become 0.707 each.
    return Normalized(Quat{axis.x, axis.y, axis.z, 1 + cosine});
}

Vec3 Quat::EulerAngles() const {
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const glm::dvec3 right = basis[0], up = basis[1], forward = basis[2];
    const double level = std::hypot(forward.x, forward.z);
    // Positive pitch looks down, so looking up by 30 degrees reads as 330.
    const float pitch = ToFullCircle(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (level < 1e-4) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat Normalized(Quat q) {
    return FromGlm(glm::normalize(ToGlm(q)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // q and -q are the same rotation; dropping the sign of w keeps the answer within 0..180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat LerpUnclamped(Quat from, Quat to, float t) {
    // The sign turns `to` onto the same side as `from`, so the blend goes the shorter way round.
    return Normalized(FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * Sign(Dot(from, to)))));
}

Quat Lerp(Quat from, Quat to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    return Normalized(FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 20 degrees to go and at most 5 allowed, t is 0.25. The test for zero guards the
    // division when maxDegrees is negative.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // A zero vector has no direction to turn from or to.
    if (from == Vec3::zero || to == Vec3::zero) return Lerp(from, to, t);
    // Direction and length blend separately: halfway between lengths 2 and 4 the result is 3 long.
    return Slerp(Quat::identity, Quat::FromTo(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    // Keeps the length of `from`; that of `to` plays no part.
    return RotateTowards(Quat::identity, Quat::FromTo(from, to), maxDegrees) * from;
}

}  // namespace corvadine
