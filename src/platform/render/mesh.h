#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/render/bitmap.h"

namespace corvadine {

/// What a surface is made of, beyond its colour. It is kept in the vertices, so that one material and one draw call
/// serve a whole model. 255 stands for 1.
struct Surface {
    /// Which layer of the material's texture it shows.
    std::uint8_t layer = 0;
    /// How much of the sky and the sun it mirrors: paint, metal, glass.
    std::uint8_t gloss = 0;
    /// How much it shines by itself, always.
    std::uint8_t glow = 0;
    /// How much it shines by itself while its renderer has a night lightmap: signs, lamps, headlights.
    std::uint8_t nightGlow = 0;
};

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color32 color;
    Surface surface;
};

/// The two bones that move a vertex of a skinned mesh.
struct BoneWeight {
    std::uint8_t boneA = 0;
    std::uint8_t boneB = 0;
    /// The share of `boneB`; `boneA` has the rest.
    float weightB = 0;
};

/// Indexed triangles, whose corners run clockwise seen from the front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each vertex of a skinned mesh; empty otherwise.
    std::vector<BoneWeight> weights;
    /// Filled in by `ShareMesh`.
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh: measures it and makes it immutable.
MeshPtr ShareMesh(Mesh mesh);

}  // namespace corvadine
