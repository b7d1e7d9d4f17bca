#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace corvadine::detail {

/// A shape somewhere in the world.
struct PlacedShape {
    const btCollisionShape* shape = nullptr;
    btTransform pose = btTransform::getIdentity();

    const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(*shape); }
    btDbvtVolume Volume() const;
};

/// A stretch of a straight line.
struct Path {
    btVector3 direction;  ///< Of length 1.
    btScalar length;
};

/// Where a probe meets an obstacle.
struct Touch {
    btScalar distance;  ///< The way travelled or, for shapes at rest, the gap between them (negative in an overlap).
    btVector3 point;    ///< On the obstacle.
    btVector3 normal;   ///< From the obstacle to the probe.
};

/// A cast passes through whatever it starts in or on, and through the back of a triangle.
std::optional<Touch> CastRay(const btVector3& origin, const Path& path, const PlacedShape& obstacle);
std::optional<Touch> CastShape(const PlacedShape& probe, const Path& path, const PlacedShape& obstacle);

/// Moves a convex probe until it is `skin` away from the obstacle. Unlike a cast it cannot get any deeper into what
/// it already touches, and both sides of a triangle stop it.
std::optional<Touch> Approach(const PlacedShape& probe, const Path& path, btScalar skin, const PlacedShape& obstacle);

/// The deepest point of a convex probe in the obstacle.
std::optional<Touch> Penetration(const PlacedShape& probe, const PlacedShape& obstacle);

/// Two triangle meshes never overlap.
bool Overlap(const PlacedShape& a, const PlacedShape& b);

/// The box around everything that a shape passes on its way.
btDbvtVolume SweptVolume(const PlacedShape& probe, const Path& path, btScalar margin = 0);

}  // namespace corvadine::detail
