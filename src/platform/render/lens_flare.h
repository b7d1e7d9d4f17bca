#pragma once

#include "platform/render/renderer.h"

namespace corvadine {

/// The glare around a bright lamp. Walls hide it; the lamp's own housing does not.
class LensFlare final : public Renderer {
public:
    explicit LensFlare(MaterialPtr material) : Renderer(std::move(material)) {}

    /// Its alpha is not used.
    Color color = Color::white;
    /// Metres across.
    float size = 1.5f;
    /// Shines only while it has a night lightmap.
    bool onlyAtNight = false;

    const Bounds& WorldBounds() override { return bounds = Bounds::Around(position(), Vec3::one * size); }

private:
    void Submit(DrawQueue& queue) override;

    Bounds bounds;
};

}  // namespace corvadine
