#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>

namespace corvadine {
namespace {

/// How many draw calls back triangles look for one to join, which bounds the cost of a crowded screen.
constexpr std::size_t mostBatchesPassed = 24;

using Vertex = DrawList::Vertex;

Vertex Between(const Vertex& a, const Vertex& b, float share) {
    const auto channel = [&](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(RoundToInt(Lerp(from, to, share)));
    };
    return {LerpUnclamped(a.position, b.position, share),
            LerpUnclamped(a.uv, b.uv, share),
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)}};
}

/// Keeps the part of a convex polygon on the side of a line where `inside` is not negative; `inside` is linear.
template <typename Inside>
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, Inside inside) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = inside(from.position), b = inside(to.position);
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0)) kept.push_back(Between(from, to, a / (a - b)));
    }
    return kept;
}

}  // namespace

DrawList::Batch& DrawList::BatchFor(const TexturePtr& texture, const Area& area) {
    for (std::size_t passed = 0; passed < std::min(batches.size(), mostBatchesPassed); ++passed) {
        const std::size_t at = batches.size() - 1 - passed;
        if (batches[at].texture == texture && batches[at].clip == clip) {
            covered[at].push_back(area);
            return batches[at];
        }
        if (std::ranges::any_of(covered[at], [&](const Area& other) { return other.Overlaps(area); })) break;
    }
    covered.push_back({area});
    return batches.emplace_back(Batch{texture, clip, {}});
}

void DrawList::Add(const TexturePtr& texture, std::span<const Vertex> corners,
                   std::span<const std::uint32_t> triangles) {
    if (corners.empty() || std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a == 0; }))
        return;
    Area area{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) {
        area.min = {std::min(area.min.x, corner.position.x), std::min(area.min.y, corner.position.y)};
        area.max = {std::max(area.max.x, corner.position.x), std::max(area.max.y, corner.position.y)};
    }
    if (clip && !(area.min.x >= clip->min.x && area.min.y >= clip->min.y && area.max.x <= clip->max.x &&
                  area.max.y <= clip->max.y))
        return AddClipped(texture, area, corners, triangles);
    std::vector<std::uint32_t>& indices = BatchFor(texture, area).indices;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t index : triangles) indices.push_back(first + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

// A software renderer works through all of a triangle that the scissor cuts, so what lies outside the clip is cut off
// here.
void DrawList::AddClipped(const TexturePtr& texture, Area area, std::span<const Vertex> corners,
                          std::span<const std::uint32_t> triangles) {
    area = {{std::max(area.min.x, clip->min.x), std::max(area.min.y, clip->min.y)},
            {std::min(area.max.x, clip->max.x), std::min(area.max.y, clip->max.y)}};
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    std::vector<std::uint32_t>& indices = BatchFor(texture, area).indices;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::vector<Vertex> polygon{corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]};
        polygon = Cut(polygon, [&](Vec2 at) { return at.x - clip->min.x; });
        polygon = Cut(polygon, [&](Vec2 at) { return clip->max.x - at.x; });
        polygon = Cut(polygon, [&](Vec2 at) { return at.y - clip->min.y; });
        polygon = Cut(polygon, [&](Vec2 at) { return clip->max.y - at.y; });
        if (polygon.size() < 3) continue;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (std::uint32_t corner = 1; corner + 1 < polygon.size(); ++corner)
            indices.insert(indices.end(), {first, first + corner, first + corner + 1});
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    }
}

void DrawList::AddQuad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    constexpr std::uint32_t halves[] = {0, 1, 2, 0, 2, 3};
    Add(texture, std::array{a, b, c, d}, halves);
}

int DrawList::TriangleCount() const {
    std::size_t indices = 0;
    for (const Batch& batch : batches) indices += batch.indices.size();
    return static_cast<int>(indices / 3);
}

}  // namespace corvadine
