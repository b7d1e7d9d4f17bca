#pragma once

#include <btBulletCollisionCommon.h>

#include <mutex>

#include "platform/physics/collision_mesh.h"

namespace corvadine {

struct CollisionMesh::Shapes {
    /// The corners of the convex hull, worked out when a body first needs them.
    const std::vector<btVector3>& Hull(const std::vector<Vec3>& vertices);

    btTriangleIndexVertexArray triangles;
    /// Null for a mesh that is only a hull.
    std::unique_ptr<btBvhTriangleMeshShape> tree;

private:
    std::once_flag hullMade;
    std::vector<btVector3> hull;
};

}  // namespace corvadine
