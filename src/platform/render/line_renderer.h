#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace corvadine {

/// A ribbon through points of the world, turned towards the camera.
class LineRenderer final : public Renderer {
public:
    explicit LineRenderer(MaterialPtr material) : Renderer(std::move(material)) {}

    std::vector<Vec3> points{{}, {}};
    float width = 0.02f;
    Color startColor = Color::white;
    Color endColor = Color::white;

    const Bounds& WorldBounds() override;

private:
    void Submit(DrawQueue& queue) override;

    Bounds bounds;
};

}  // namespace corvadine
