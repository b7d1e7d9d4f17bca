/*
 * Builds and inverts matrices, leaving the harder sums to glm. The bit casts rely on both types
 * being four columns of four floats.
 */
#include "platform/math/mat4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace corvadine {

Mat4 Mat4::Placing(Pose pose, Vec3 scale) {
    const auto column = [](Vec3 v, float w) { return Vec4{v.x, v.y, v.z, w}; };
    // The axes end in 0 and the position in 1, so moving affects points but not directions.
    return {column(pose.rotation * Vec3::right * scale.x, 0), column(pose.rotation * Vec3::up * scale.y, 0),
            column(pose.rotation * Vec3::forward * scale.z, 0), column(pose.position, 1)};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float nearClip, float farClip) {
    return std::bit_cast<Mat4>(glm::perspectiveLH_NO(Radians(verticalDegrees), aspect, nearClip, farClip));
}

Mat4 Inverse(const Mat4& m) {
    // A matrix that flattens an axis, as a zero scale does, has no inverse.
    return std::bit_cast<Mat4>(glm::inverse(std::bit_cast<glm::mat4>(m)));
}

Mat4 Transposed(const Mat4& m) {
    return std::bit_cast<Mat4>(glm::transpose(std::bit_cast<glm::mat4>(m)));
}

}  // namespace corvadine
