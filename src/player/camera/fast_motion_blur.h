#pragma once

#include <memory>
#include <optional>

#include "platform/math/mat4.h"
#include "platform/render/image_effect.h"
#include "platform/render/material.h"

namespace corvadine {

/// Smears the picture along the way that the camera has moved since the last one.
class FastMotionBlur final : public ImageEffect {
public:
    /// The depth, 0..1 from the far plane, at which the whole picture is taken to lie.
    float Distance = 0;
    /// The blur is worked out on a picture this many times smaller.
    int FastFilter = 4;
    std::shared_ptr<Material> motionBlurMaterial;
    /// White where the blur shows. Without one it shows everywhere.
    TexturePtr mask;

    EffectPasses BeginImage() override;

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;

    std::optional<Mat4> previousViewProjection;
};

}  // namespace corvadine
