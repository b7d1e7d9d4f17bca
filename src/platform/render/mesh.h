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

struct Mesh;

/// A simpler stand-in for a mesh, for where it is so far away that the difference is smaller than a pixel.
struct MeshDetail {
    std::shared_ptr<const Mesh> mesh;
    /// How far its surface strays from that of the full mesh, at most, in the mesh's units.
    float error = 0;
};

/// Indexed triangles, whose corners run clockwise seen from the front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each vertex of a skinned mesh; empty otherwise.
    std::vector<BoneWeight> weights;
    /// Filled in by `ShareMesh`.
    Bounds bounds;
    /// Ever coarser stand-ins, also made by `ShareMesh`. Each has the bounds of the full mesh, so that it is culled
    /// alike, and only the vertices that it uses. A copy that changes the indices drops them.
    std::vector<MeshDetail> coarser;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh: measures it, simplifies a skin of many triangles into coarser stand-ins, and makes it immutable.
MeshPtr ShareMesh(Mesh mesh);

/// The coarsest stand-in for `mesh`, or itself, whose error is within `tolerance`, in the mesh's units.
const MeshPtr& CoarsestWithin(const MeshPtr& mesh, float tolerance);
const Mesh& CoarsestWithin(const Mesh& mesh, float tolerance);

}  // namespace corvadine
