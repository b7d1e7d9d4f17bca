#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>

namespace corvadine {
namespace {

/// How many draw calls back triangles look for one to join, which bounds the cost of a crowded screen.
constexpr std::size_t mostBatchesPassed = 24;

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
    std::vector<std::uint32_t>& indices = BatchFor(texture, area).indices;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t index : triangles) indices.push_back(first + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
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
