/*
 * Builds a ribbon from one quad per segment, each turned about its own length towards the eye.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/draw_queue.h"

namespace corvadine {

const Bounds& LineRenderer::WorldBounds() {
    bounds = Bounds::Empty();
    for (Vec3 point : points) bounds.Include(Bounds{point, point}.Grown(width));
    return bounds;
}

void LineRenderer::Submit(DrawQueue& queue) {
    const auto colorAt = [&](std::size_t i) {
        // Three points take their colours at 0, 0.5 and 1. A lone point would divide by zero, but
        // the loop below then never runs.
        return Lerp(startColor, endColor, static_cast<float>(i) / (points.size() - 1));
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i];
        const Vec3 side = Normalized(Cross(from - queue.Eye().position, to - from)) * (width / 2);
        queue.AddQuad({from - side, from + side, to + side, to - side}, colorAt(i - 1), colorAt(i));
    }
}

}  // namespace corvadine
