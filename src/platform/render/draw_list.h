#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/vec3.h"
#include "platform/render/texture.h"

namespace corvadine {

/// Flat triangles in screen pixels, y up, blended in the order in which they were added. What is wholly transparent
/// is left out, down to the clear parts of a quad's texture, and triangles join an earlier draw call of their texture
/// and clip when nothing in between overlaps them, so that the order only changes where it cannot show.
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

    /// Triangles that are one draw call.
    struct Batch {
        TexturePtr texture;
        std::optional<Clip> clip;
        std::vector<std::uint32_t> indices;
    };

    /// Applies to everything added from now on.
    void SetClip(std::optional<Clip> area) { clip = area; }

    /// Adds triangles of either winding; `triangles` counts from the first of `corners`. No texture is plain white.
    void Add(const TexturePtr& texture, std::span<const Vertex> corners, std::span<const std::uint32_t> triangles);
    /// The corners go round the quad.
    void AddQuad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }
    int TriangleCount() const;

private:
    struct Area {
        Vec2 min, max;

        bool Overlaps(const Area& other) const {
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
    };

    /// The batch that triangles of this texture, clip and area can join without changing what shows.
    Batch& BatchFor(const TexturePtr& texture, const Area& area);
    void AddClipped(const TexturePtr& texture, Area area, std::span<const Vertex> corners,
                    std::span<const std::uint32_t> triangles);

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// What each batch covers, one area for each call of `Add`.
    std::vector<std::vector<Area>> covered;
    std::optional<Clip> clip;
};

}  // namespace corvadine
