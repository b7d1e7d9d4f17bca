/*
 * Lays down points as the object moves and draws a quad between each two neighbours. LateUpdate
 * drops expired points from the front and adds new ones at the back, so they stay in order of age.
 */
#include "platform/render/trail_renderer.h"

#include "platform/render/draw_queue.h"
#include "platform/scene/time.h"

namespace corvadine {
namespace {

constexpr float fadingShare = 1.f / 3;

}  // namespace

void TrailRenderer::LateUpdate() {
    while (!points.empty() && Time::Now() - points.front().time > lifetime) points.pop_front();
    const Vec3 here = position();
    // The bounds otherwise only grow, even as old points go; they start afresh once none is left.
    if (points.empty()) {
        bounds = Bounds::Empty();
    } else if (SqrDistance(here, points.back().position) < Square(spacing)) {
        return;
    }
    // The first point has no direction yet, so its side stays zero and the ribbon starts in a tip.
    Vec3 side;
    if (!points.empty()) side = Normalized(Cross(here - points.back().position, Vec3::up)) * (width / 2);
    points.push_back({here, side, Time::Now()});
    bounds.Include(Bounds{here, here}.Grown(width));
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    points.clear();
}

void TrailRenderer::Submit(DrawQueue& queue) {
    const auto colorOf = [&](const Point& point) {
        // With a lifetime of 10, a point aged 8 has 0.2 left, and 0.2 / (1/3) gives 0.6 of the
        // alpha.
        return color.WithAlpha(color.a * Clamp01((1 - (Time::Now() - point.time) / lifetime) / fadingShare));
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point &from = points[i - 1], &to = points[i];
        queue.AddQuad(
            {from.position - from.side, from.position + from.side, to.position + to.side, to.position - to.side},
            colorOf(from), colorOf(to));
    }
}

}  // namespace corvadine
