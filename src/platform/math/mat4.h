#pragma once

#include "platform/math/quat.h"

namespace corvadine {

/// A 4 x 4 matrix of columns, applied to column vectors. The default changes nothing.
struct Mat4 {
    Vec4 x{1, 0, 0, 0}, y{0, 1, 0, 0}, z{0, 0, 1, 0}, w{0, 0, 0, 1};

    /// Scales, then turns, then moves.
    static Mat4 Placing(Pose pose, Vec3 scale = Vec3::one);
    /// For a camera that looks along z; depth comes out in -1..1.
    static Mat4 Perspective(float verticalDegrees, float aspect, float nearClip, float farClip);

    /// These three take the last row to be (0, 0, 0, 1).
    constexpr Vec3 Direction(Vec3 v) const {
        return {x.x * v.x + y.x * v.y + z.x * v.z, x.y * v.x + y.y * v.y + z.y * v.z,
                x.z * v.x + y.z * v.y + z.z * v.z};
    }
    constexpr Vec3 Point(Vec3 v) const { return Direction(v) + Vec3{w.x, w.y, w.z}; }
    constexpr bool Mirrors() const { return Dot(Cross({x.x, x.y, x.z}, Vec3{y.x, y.y, y.z}), {z.x, z.y, z.z}) < 0; }
};

constexpr Vec4 operator*(const Mat4& m, Vec4 v) {
    return {
        m.x.x * v.x + m.y.x * v.y + m.z.x * v.z + m.w.x * v.w, m.x.y * v.x + m.y.y * v.y + m.z.y * v.z + m.w.y * v.w,
        m.x.z * v.x + m.y.z * v.y + m.z.z * v.z + m.w.z * v.w, m.x.w * v.x + m.y.w * v.y + m.z.w * v.z + m.w.w * v.w};
}

/// Applies `b` first, then `a`.
constexpr Mat4 operator*(const Mat4& a, const Mat4& b) {
    return {a * b.x, a * b.y, a * b.z, a * b.w};
}

Mat4 Inverse(const Mat4& m);
Mat4 Transposed(const Mat4& m);

}  // namespace corvadine
