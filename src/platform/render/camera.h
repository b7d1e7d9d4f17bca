#pragma once

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/mat4.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Draws, over the whole screen, what lies along its object's z axis. Live cameras draw one after another, by depth.
class Camera final : public Component {
public:
    /// What becomes of the picture that the cameras before it have drawn.
    enum class Clear { Skybox, SolidColor, DepthOnly };

    /// Lower ones draw first.
    float depth = 0;
    LayerMask cullingMask = allLayers;
    Clear clear = Clear::Skybox;
    Color backgroundColor = Color::black;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 1000;
    /// Opaque things are drawn from near to far, which saves shading what is hidden.
    bool sortFrontToBack = true;
    /// A backdrop (the sky camera) has no view of its own while a later camera is live: that camera takes over its
    /// layers and its way of clearing. So it may stand anywhere, and the sky is only drawn where nothing hides it.
    bool backdrop = false;

    float Aspect() const;
    Mat4 WorldToCamera() const;
    Mat4 Projection() const;

    /// x and y run from 0 to 1 across the screen, y up; z is metres in front of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvadine
