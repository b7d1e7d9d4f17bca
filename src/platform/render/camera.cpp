/*
 * Derives the camera's matrices and screen positions from its object's pose each time they are
 * asked for. While enabled, the camera stands in the list of Graphics.
 */
#include "platform/render/camera.h"

#include "platform/base/lists.h"
#include "platform/render/graphics.h"
#include "platform/scene/screen.h"

namespace corvadine {
namespace {

/// Half the size of the picture, one metre from the camera.
Vec2 HalfView(const Camera& camera) {
    return Vec2{camera.Aspect(), 1} * std::tan(Radians(camera.fieldOfView) / 2);
}

}  // namespace

float Camera::Aspect() const {
    return Screen::Aspect();
}

Mat4 Camera::WorldToCamera() const {
    const Pose& pose = transform().WorldPose();
    // The inverse of the camera's pose: the world's origin and axes as seen from the camera.
    return Mat4::Placing({pose.ToLocal(Vec3::zero), Inverse(pose.rotation)});
}

Mat4 Camera::Projection() const {
    return Mat4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = transform().WorldPose().ToLocal(point);
    // The size of the whole view at the point's depth. At 60 degrees and 10 metres it is about
    // 11.5 metres high, so a point 2.9 metres up gets y = 0.75.
    const Vec2 view = HalfView(*this) * (2 * Sign(local.z) * std::max(std::abs(local.z), vectorTolerance));
    return {0.5f + local.x / view.x, 0.5f + local.y / view.y, local.z};
}

void Camera::OnEnable() {
    Graphics::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    RemoveFirst(Graphics::Current().cameras, this);
}

}  // namespace corvadine
