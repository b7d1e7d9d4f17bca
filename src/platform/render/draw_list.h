#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/vec3.h"
#include "platform/render/texture.h"

namespace corvadine {

/// Flat triangles in screen pixels, y up, blended in the order in which they were added.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;
    };

    /// The part of the screen that may be drawn on, in pixels. A radius of half the size makes it a disc.
    struct Clip {
        Vec2 min;
        Vec2 max;
        float cornerRadius = 0;

        bool operator==(const Clip&) const = default;
    };

    /// A run of indices that is one draw call.
    struct Batch {
        TexturePtr texture;
        std::optional<Clip> clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Applies to everything added from now on.
    void SetClip(std::optional<Clip> area) { clip = area; }

    /// Adds triangles of either winding; `triangles` counts from the first of `corners`. No texture is plain white.
    /// Neighbours with the same texture and clip share a draw call.
    void Add(const TexturePtr& texture, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles);
    /// The corners go round the quad.
    void AddQuad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::optional<Clip> clip;
};

}  // namespace corvadine
