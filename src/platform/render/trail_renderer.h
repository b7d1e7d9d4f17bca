#pragma once

#include <deque>

#include "platform/render/renderer.h"

namespace corvadine {

/// A level ribbon that its object leaves behind as it moves, such as a skid mark.
class TrailRenderer final : public Renderer {
public:
    explicit TrailRenderer(MaterialPtr material) : Renderer(std::move(material)) {}

    float width = 0.25f;
    Color color = Color::white;
    /// Seconds for which each piece lasts. It fades over the last third.
    float lifetime = 10;
    /// Metres between its points.
    float spacing = 0.5f;

    const Bounds& WorldBounds() override { return bounds; }

private:
    struct Point {
        Vec3 position;
        /// Half of the way across.
        Vec3 side;
        float time;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void Submit(DrawQueue& queue) override;

    std::deque<Point> points;
    Bounds bounds = Bounds::Empty();
};

}  // namespace corvadine
