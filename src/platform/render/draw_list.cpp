#include "platform/render/draw_list.h"

#include <array>

namespace corvadine {

void DrawList::Add(const TexturePtr& texture, std::span<const Vertex> corners,
                   std::span<const std::uint32_t> triangles) {
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<std::uint32_t>(indices.size())});
    }
    batches.back().indexCount += static_cast<std::uint32_t>(triangles.size());
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t index : triangles) indices.push_back(first + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddQuad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    constexpr std::uint32_t halves[] = {0, 1, 2, 0, 2, 3};
    Add(texture, std::array{a, b, c, d}, halves);
}

}  // namespace corvadine
