#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/bounds.h"

namespace corvadine {

/// Triangles made ready for a MeshCollider. It is immutable, any number of colliders may share it, and it outlives the
/// engine.
class CollisionMesh {
public:
    struct Shapes;

    /// Sorts the triangles into a search tree, which takes time: any thread may do it. Corners run clockwise seen from
    /// the front. Without `indices` the mesh is the convex hull of the vertices.
    explicit CollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices = {});
    ~CollisionMesh();

    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const Bounds& LocalBounds() const { return bounds; }

private:
    friend class MeshCollider;

    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds = Bounds::Empty();
    std::unique_ptr<Shapes> shapes;
};

using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

inline CollisionMeshPtr MakeCollisionMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices = {}) {
    return std::make_shared<const CollisionMesh>(std::move(vertices), std::move(indices));
}

}  // namespace corvadine
