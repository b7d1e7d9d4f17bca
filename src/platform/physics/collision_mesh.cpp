/*
 * Keeps a mesh's vertices and indices and builds Bullet shapes over them. The constructor builds
 * the triangle tree at once, but stops short of it when there are no indices. The convex hull
 * waits for the first call of Hull, whichever thread makes it, and is then kept.
 */
#include "platform/physics/collision_mesh.h"

#include <LinearMath/btConvexHullComputer.h>

#include "platform/base/lists.h"
#include "platform/physics/detail/mesh_shapes.h"

namespace corvadine {

CollisionMesh::CollisionMesh(std::vector<Vec3> meshVertices, std::vector<std::uint32_t> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)), shapes(std::make_unique<Shapes>()) {
    for (Vec3 vertex : vertices) bounds.Include(vertex);
    if (indices.empty()) return;

    // Bullet reads the corners in place through these pointers, so both vectors must stay
    // unchanged for as long as the shapes live.
    btIndexedMesh part;
    part.m_numTriangles = Count(indices) / 3;
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = Count(vertices);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    shapes->triangles.addIndexedMesh(part);
    shapes->tree = std::make_unique<btBvhTriangleMeshShape>(&shapes->triangles, true);
}

CollisionMesh::~CollisionMesh() = default;

const std::vector<btVector3>& CollisionMesh::Shapes::Hull(const std::vector<Vec3>& vertices) {
    std::call_once(hullMade, [&] {
        if (vertices.empty()) return;
        btConvexHullComputer computer;
        // The two zeros leave the hull unshrunk.
        computer.compute(&vertices.front().x, sizeof(Vec3), Count(vertices), 0, 0);
        for (int i = 0; i < computer.vertices.size(); ++i) hull.push_back(computer.vertices[i]);
    });
    return hull;
}

}  // namespace corvadine
