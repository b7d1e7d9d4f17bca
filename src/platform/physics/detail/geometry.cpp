/*
 * Works out where a ray or a convex probe meets an obstacle, how deep it sits in it and whether
 * two shapes overlap. Rays at boxes and meshes have tests of their own; everything else splits the
 * obstacle into convex pieces and measures the gap to each with Bullet's GJK solver. Moving probes
 * then close that gap in steps, and the touch with the least distance wins. Nothing is kept
 * between calls.
 */
#include "platform/physics/detail/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

namespace corvadine::detail {
namespace {

/// A cast that starts closer than this to a surface starts on it. Floats are 0.06 mm apart at the city's edge.
constexpr btScalar onSurfaceMetres = 1e-3;
// Cores nearer than this count as meeting, since the normal comes from the line between their
// nearest points. An advance also ends this close to its goal.
constexpr btScalar arrivalMetres = 1e-5;
/// Sliding along a surface leaves a rounding error's worth of closing speed, which must not count as running into it.
constexpr btScalar leastClosingRate = 1e-4;
constexpr int maxAdvances = 32;

/// Calls `visit` with the obstacle itself if it is convex, or else with each of its triangles near `volume`.
template <class Visit>
void ForEachConvexPiece(const PlacedShape& obstacle, const btDbvtVolume& volume, Visit visit) {
    if (obstacle.shape->isConvex()) return visit(obstacle);

    struct Triangles final : btTriangleCallback {
        Triangles(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            // The triangle lives only for this call, so a visitor must not keep the piece.
            // Bullet's default margin would thicken the mesh.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(PlacedShape{&triangle, pose});
        }
        const btTransform& pose;
        Visit& visit;
    } triangles(obstacle.pose, visit);

    // The walk takes a box in the mesh's own space. Turning the box can only enlarge it, so extra
    // triangles may be visited but none in the volume is missed.
    btVector3 low, high;
    btTransformAabb(volume.Mins(), volume.Maxs(), 0, obstacle.pose.inverse(), low, high);
    static_cast<const btConcaveShape*>(obstacle.shape)->processAllTriangles(&triangles, low, high);
}

/// Nothing when the shapes' cores, inside their rounded margins, meet.
std::optional<Touch> Gap(const PlacedShape& probe, const PlacedShape& piece) {
    btGjkEpaSolver2::sResults nearest;
    if (!btGjkEpaSolver2::Distance(&probe.Convex(), probe.pose, &piece.Convex(), piece.pose, {0, 1, 0}, nearest) ||
        nearest.distance < arrivalMetres)
        return std::nullopt;

    // The solver measures between the cores, so both margins come off: cores 0.3 m apart with
    // margins of 0.25 and 0.1 give -0.05. The point moves out from the piece's core by its margin
    // to lie on the surface.
    const btVector3 normal = (nearest.witnesses[0] - nearest.witnesses[1]).normalized();
    const btScalar margin = piece.shape->getMargin();
    return Touch{nearest.distance - probe.shape->getMargin() - margin, nearest.witnesses[1] + normal * margin, normal};
}

std::optional<Touch> GapOrDepth(const PlacedShape& probe, const PlacedShape& piece) {
    if (auto gap = Gap(probe, piece)) return gap;

    btGjkEpaSolver2::sResults deepest;
    if (!btGjkEpaSolver2::Penetration(&probe.Convex(), probe.pose, &piece.Convex(), piece.pose, {0, 1, 0}, deepest))
        return std::nullopt;
    // Bullet gives this normal in the probe's own frame but the points in the world's. The
    // distance already counts the margins and is negative.
    return Touch{deepest.distance, deepest.witnesses[1], probe.pose.getBasis() * deepest.normal};
}

/// Conservative advancement: the plane through the nearest point separates two convex shapes, so the probe can
/// always travel as far as that plane.
std::optional<Touch> Advance(PlacedShape probe, const Path& path, btScalar skin, const PlacedShape& piece, Touch gap) {
    const btVector3 start = probe.pose.getOrigin();
    btScalar travelled = 0;
    for (int i = 0; i < maxAdvances; ++i) {
        const btScalar closingRate = -path.direction.dot(gap.normal);
        // Tested before the distance, so that a probe that already touches may still slide along
        // or leave, while one that pushes inwards stops after 0 m.
        if (closingRate < leastClosingRate) return std::nullopt;
        if (gap.distance - skin < arrivalMetres) break;

        // Dividing by the closing rate turns a gap along the normal into a way along the path: a
        // gap of 0.3 m with a skin of 0.05 and a rate of 0.5 allows 0.5 m.
        travelled += (gap.distance - skin) / closingRate;
        if (travelled > path.length) return std::nullopt;
        probe.pose.setOrigin(start + path.direction * travelled);
        const auto next = Gap(probe, piece);
        if (!next) break;
        gap = *next;
    }
    return Touch{travelled, gap.point, gap.normal};
}

bool FacesAway(const PlacedShape& piece, const btVector3& direction) {
    if (piece.shape->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
    const auto& corners = static_cast<const btTriangleShape*>(piece.shape)->m_vertices1;
    // The order of the corners decides which side is the front. Only the sign matters, so the
    // normal keeps its length; an edge-on or degenerate triangle gives 0 and is not skipped.
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    return (piece.pose.getBasis() * normal).dot(direction) > 0;
}

std::optional<Touch> CastRayAtBox(const btVector3& origin, const Path& path, const PlacedShape& box) {
    const btVector3 half = static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithMargin();
    const btVector3 from = box.pose.invXform(origin);
    const btVector3 direction = path.direction * box.pose.getBasis();

    // The ray is in the box while it is between the faces of every axis. A box of half size 1,
    // seen from x = -3 along +x, gives enter 2 and leave 4; a path of 1.5 caps leave at 1.5, and
    // the box is missed.
    btScalar enter = -BT_LARGE_FLOAT, leave = path.length;
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        if (btFuzzyZero(direction[axis])) {
            if (btFabs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const btScalar side = direction[axis] > 0 ? -1 : 1;
        const btScalar toNearFace = (side * half[axis] - from[axis]) / direction[axis];
        if (toNearFace > enter) {
            enter = toNearFace;
            normal = box.pose.getBasis().getColumn(axis) * side;
        }
        leave = btMin(leave, (-side * half[axis] - from[axis]) / direction[axis]);
    }
    // The product is the start's distance from the plane of the face, negative when the ray starts
    // inside.
    if (enter > leave || enter * -normal.dot(path.direction) < onSurfaceMetres) return std::nullopt;
    return Touch{enter, origin + path.direction * enter, normal};
}

std::optional<Touch> CastRayAtMesh(const btVector3& origin, const Path& path, const PlacedShape& mesh) {
    struct Nearest final : btTriangleRaycastCallback {
        Nearest(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            // Returning the old fraction ignores this triangle but leaves the search open for
            // those farther on.
            if (fraction * hitNormal.dot(m_from - m_to) < onSurfaceMetres) return m_hitFraction;
            normal = hitNormal;
            return fraction;
        }
        std::optional<btVector3> normal;
    };

    const auto& scaled = *static_cast<const btScaledBvhTriangleMeshShape*>(mesh.shape);
    const btVector3& scale = scaled.getLocalScaling();
    const btVector3 end = origin + path.direction * path.length;
    // The tree holds unscaled triangles, so the ray is scaled down instead. Fractions stay the
    // same: 0.25 of an 8 m path is 2 m in the world too.
    Nearest nearest(mesh.pose.invXform(origin) / scale, mesh.pose.invXform(end) / scale);
    // The tree is only read; Bullet just does not mark the call const.
    const_cast<btBvhTriangleMeshShape*>(scaled.getChildShape())->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;

    const btScalar distance = nearest.m_hitFraction * path.length;
    // Normals scale by the inverse, or they would tilt on an unevenly scaled mesh.
    return Touch{distance, origin + path.direction * distance,
                 mesh.pose.getBasis() * (*nearest.normal / scale).normalized()};
}

// This also picks the deepest of several overlaps, as -0.3 is less than -0.1. On a tie the first
// one stays.
void KeepNearer(std::optional<Touch>& nearest, const std::optional<Touch>& touch) {
    if (touch && (!nearest || touch->distance < nearest->distance)) nearest = touch;
}

}  // namespace

btDbvtVolume PlacedShape::Volume() const {
    btVector3 low, high;
    shape->getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

btDbvtVolume SweptVolume(const PlacedShape& probe, const Path& path, btScalar margin) {
    btDbvtVolume volume = probe.Volume();
    volume.SignedExpand(path.direction * path.length);
    volume.Expand({margin, margin, margin});
    return volume;
}

// Bullet's own ray tests stop within centimetres of a convex shape, which would make wheels shiver on a floor.
std::optional<Touch> CastRay(const btVector3& origin, const Path& path, const PlacedShape& obstacle) {
    if (obstacle.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return CastRayAtBox(origin, path, obstacle);
    if (obstacle.shape->isConcave()) return CastRayAtMesh(origin, path, obstacle);

    const btSphereShape point(0);
    return CastShape({&point, btTransform(btQuaternion::getIdentity(), origin)}, path, obstacle);
}

std::optional<Touch> CastShape(const PlacedShape& probe, const Path& path, const PlacedShape& obstacle) {
    std::optional<Touch> nearest;
    ForEachConvexPiece(obstacle, SweptVolume(probe, path), [&](const PlacedShape& piece) {
        if (FacesAway(piece, path.direction)) return;
        const auto gap = Gap(probe, piece);
        // Each triangle is judged by itself: a probe that starts on one can still hit another.
        if (gap && gap->distance >= onSurfaceMetres) KeepNearer(nearest, Advance(probe, path, 0, piece, *gap));
    });
    return nearest;
}

std::optional<Touch> Approach(const PlacedShape& probe, const Path& path, btScalar skin, const PlacedShape& obstacle) {
    std::optional<Touch> nearest;
    ForEachConvexPiece(obstacle, SweptVolume(probe, path, skin), [&](const PlacedShape& piece) {
        if (const auto gap = GapOrDepth(probe, piece)) KeepNearer(nearest, Advance(probe, path, skin, piece, *gap));
    });
    return nearest;
}

std::optional<Touch> Penetration(const PlacedShape& probe, const PlacedShape& obstacle) {
    std::optional<Touch> deepest;
    ForEachConvexPiece(obstacle, probe.Volume(),
                       [&](const PlacedShape& piece) { KeepNearer(deepest, GapOrDepth(probe, piece)); });
    // Without an overlap the least distance is a gap, which is dropped. So is a bare touch at 0,
    // which Overlap does count.
    return deepest && deepest->distance < 0 ? deepest : std::nullopt;
}

bool Overlap(const PlacedShape& a, const PlacedShape& b) {
    // Only the second shape can be split into pieces, so a mesh has to go there. The swap happens
    // at most once.
    if (!a.shape->isConvex()) return b.shape->isConvex() && Overlap(b, a);

    bool overlap = false;
    ForEachConvexPiece(b, a.Volume(), [&](const PlacedShape& piece) {
        if (overlap) return;
        const auto gap = Gap(a, piece);
        overlap = !gap || gap->distance <= 0;
    });
    return overlap;
}

}  // namespace corvadine::detail
