#pragma once

#include "platform/math/vec3.h"

namespace corvadine {

/// A rotation; the default is none. Angles are degrees: positive yaw turns clockwise seen from above, and positive
/// pitch looks down.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat identity;

    /// Turns about z, then x, then y.
    static Quat Euler(float pitch, float yaw, float roll);
    static Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat Yaw(float degrees) { return AngleAxis(degrees, Vec3::up); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Points z along `forward` with y as near to `up` as it can be. A zero `forward` gives no rotation.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up);
    /// The shortest turn from one direction to another.
    static Quat FromTo(Vec3 from, Vec3 to);

    /// Pitch, yaw and roll, each in [0, 360).
    Vec3 EulerAngles() const;
};

inline constexpr Quat Quat::identity{};

/// Applies `b` first, then `a`.
constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 axis{q.x, q.y, q.z};
    const Vec3 twist = 2 * Cross(axis, v);
    return v + q.w * twist + Cross(axis, twist);
}

constexpr Quat& operator*=(Quat& a, Quat b) {
    return a = a * b;
}
constexpr Quat Inverse(Quat q) {
    return {-q.x, -q.y, -q.z, q.w};
}
constexpr float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
constexpr bool operator==(Quat a, Quat b) {
    return Square(Dot(a, b)) > 1 - 2e-6f;
}

/// A zero quaternion gives no rotation.
Quat Normalized(Quat q);
/// The size of the turn between two rotations, 0..180 degrees.
float Angle(Quat a, Quat b);
/// Cheaper than Slerp, at an uneven pace.
Quat Lerp(Quat from, Quat to, float t);
Quat LerpUnclamped(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Turns one vector towards another while blending their lengths.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// Turns a vector towards a direction, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

/// A place and a facing.
struct Pose {
    Vec3 position;
    Quat rotation;

    constexpr Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
    constexpr Vec3 ToLocal(Vec3 world) const { return Inverse(rotation) * (world - position); }
};

/// `inner` is given in the frame of `outer`.
constexpr Pose operator*(Pose outer, Pose inner) {
    return {outer.ToWorld(inner.position), outer.rotation * inner.rotation};
}

}  // namespace corvadine
