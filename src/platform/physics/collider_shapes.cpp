/*
 * Works out the bounds and builds the Bullet shape of each collider type. For boxes, spheres and
 * capsules the shape is derived from the scaled bounds, so that the two agree except where a
 * minimum extent applies. Meshes use their triangle tree or a convex hull. The setters ask for a
 * new shape only if the value has changed.
 */
#include "platform/physics/collider.h"
#include "platform/physics/detail/convert.h"
#include "platform/physics/detail/mesh_shapes.h"

namespace corvadine {
namespace {

/// How far the edges of boxes and hulls are rounded, in metres. Contacts within it are the cheap kind.
constexpr btScalar edgeRadius = 0.02;
/// Bullet cannot work with a shape that has no thickness.
constexpr float leastExtent = 1e-3f;

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

void BoxCollider::SetSize(Vec3 newSize) {
    if (std::exchange(size, newSize) != newSize) Reshape();
}

Bounds BoxCollider::ScaledBounds(Vec3 scale) const {
    return Bounds::Around({}, Abs(size) * scale);
}

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale, bool) const {
    // The bounds are centred on the origin, so their max holds the half extents that Bullet
    // expects: size (2, 1, 0) at scale 1 gives (1, 0.5, 0.001).
    auto box = std::make_shared<btBoxShape>(detail::ToBullet(Max(ScaledBounds(scale).max, Vec3::one * leastExtent)));
    // Bullet may already have chosen a smaller margin for a thin box, and that one is kept.
    box->setMargin(std::min(box->getMargin(), edgeRadius));
    return box;
}

void SphereCollider::SetRadius(float newRadius) {
    if (std::exchange(radius, newRadius) != newRadius) Reshape();
}

Bounds SphereCollider::ScaledBounds(Vec3 scale) const {
    // A sphere stays round under uneven scale by following the largest axis: radius 0.5 at scale
    // (1, 3, 2) is 3 m across.
    return Bounds::Around({}, Vec3::one * (2 * radius * Largest(scale)));
}

std::shared_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale, bool) const {
    return std::make_shared<btSphereShape>(std::max(ScaledBounds(scale).max.x, leastExtent));
}

void CapsuleCollider::SetRadius(float newRadius) {
    if (std::exchange(radius, newRadius) != newRadius) Reshape();
}

void CapsuleCollider::SetHeight(float newHeight) {
    if (std::exchange(height, newHeight) != newHeight) Reshape();
}

Bounds CapsuleCollider::ScaledBounds(Vec3 scale) const {
    const int along = static_cast<int>(axis);
    // The modulo picks the two axes across the capsule: for Y, which is 1, they are 2 and 0.
    const float diameter = 2 * radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 size = Vec3::one * diameter;
    // A capsule cannot be shorter than its two caps, so a radius of 0.5 with height 0.6 becomes a
    // sphere 1 m across.
    size[along] = std::max(height * scale[along], diameter);
    return Bounds::Around({}, size);
}

std::shared_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale, bool) const {
    const int along = static_cast<int>(axis);
    const Vec3 half = Max(ScaledBounds(scale).max, Vec3::one * leastExtent);
    const float scaledRadius = half[(along + 1) % 3];
    // Bullet counts the height without the caps: radius 0.5 and height 2 give half 1 and a shaft
    // of 1. It cannot go negative, as the length is at least the diameter.
    const float shaft = 2 * (half[along] - scaledRadius);
    if (axis == Axis::X) return std::make_shared<btCapsuleShapeX>(scaledRadius, shaft);
    if (axis == Axis::Z) return std::make_shared<btCapsuleShapeZ>(scaledRadius, shaft);
    return std::make_shared<btCapsuleShape>(scaledRadius, shaft);
}

Bounds MeshCollider::ScaledBounds(Vec3 scale) const {
    return mesh->LocalBounds().Placed({}, scale);
}

std::shared_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale, bool onBody) const {
    const btVector3 scaling = detail::ToBullet(Max(scale, Vec3::one * leastExtent));
    CollisionMesh::Shapes& shapes = *mesh->shapes;
    // The scaled shape only points at the shared tree, so the mesh's shapes have to outlive it.
    if (shapes.tree && !onBody) return std::make_shared<btScaledBvhTriangleMeshShape>(shapes.tree.get(), scaling);

    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(edgeRadius);
    // Passing false puts off the bounds update for each point, which makes recalcLocalAabb below
    // necessary.
    for (const btVector3& corner : shapes.Hull(mesh->Vertices())) hull->addPoint(corner * scaling, false);
    // Without corners the hull gets one point at the origin, so that there is something to take
    // bounds from.
    if (hull->getNumPoints() == 0) hull->addPoint({0, 0, 0}, false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace corvadine
