/*
 * Answers ray, shape and overlap queries against the fixtures of the current physics space. Casts
 * turn direction and distance into a path, let the index find the nearest hit on the given layers,
 * and convert it for the caller. Spheres and boxes go through one shared sweep and one shared
 * overlap test, as temporary Bullet shapes that live on the stack for the length of the call.
 */
#include "platform/physics/casts.h"

#include "platform/physics/detail/convert.h"
#include "platform/physics/detail/space.h"

namespace corvadine {
namespace {

using namespace detail;

bool Counts(const Fixture& fixture, Triggers triggers) {
    return !fixture.trigger || triggers == Triggers::Hit;
}

/// Nothing for a cast that goes nowhere.
std::optional<Path> PathOf(Vec3 direction, float maxDistance) {
    const btVector3 way = ToBullet(direction);
    // The negated comparison also rejects a NaN distance, besides zero and negative ones. Checking
    // for a zero direction here keeps normalized() from dividing by zero.
    if (!IsFinite(direction) || way.fuzzyZero() || !(maxDistance > 0)) return std::nullopt;
    // Direction (0, 0, 5) with a distance of 3 becomes (0, 0, 1) with length 3. An infinite
    // distance is cut to endlessCast.
    return Path{way.normalized(), std::min(maxDistance, endlessCast)};
}

std::optional<CastHit> Sweep(const PlacedShape& probe, std::optional<Path> path, LayerMask layers, Triggers triggers) {
    if (!path) return std::nullopt;
    // The swept volume only narrows down the candidates; CastShape then measures each one that
    // counts. A fixture that does not count yields nothing, so it cannot hide a solid one behind
    // it.
    const auto hit = Space::Current().index.Nearest(SweptVolume(probe, *path), layers, [&](const Fixture& fixture) {
        return Counts(fixture, triggers) ? CastShape(probe, *path, fixture.Placed()) : std::nullopt;
    });
    return hit ? std::optional(hit->AsHit()) : std::nullopt;
}

std::vector<Ref<Collider>> Touching(const PlacedShape& probe, LayerMask layers, Triggers triggers) {
    std::vector<const Fixture*> found;
    Space::Current().index.ForEachNear(probe.Volume(), layers, [&](const Fixture& fixture) {
        if (Counts(fixture, triggers) && Overlap(probe, fixture.Placed())) found.push_back(&fixture);
    });
    // Sorting by serial makes the result independent of the order in which the index visits
    // fixtures.
    std::ranges::sort(found, {}, &Fixture::serial);

    std::vector<Ref<Collider>> colliders;
    for (const Fixture* fixture : found) colliders.emplace_back(fixture->collider);
    return colliders;
}

}  // namespace

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    const auto path = PathOf(direction, maxDistance);
    if (!path) return std::nullopt;
    const auto hit = Space::Current().index.CastRay(ToBullet(origin), *path, layers,
                                                    [&](const Fixture& fixture) { return Counts(fixture, triggers); });
    return hit ? std::optional(hit->AsHit()) : std::nullopt;
}

std::optional<CastHit> CastLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // CastRay ignores the length of its direction, so the distance is passed separately. Equal
    // ends give 0 and therefore no hit.
    return CastRay(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<CastHit> CastSphere(Vec3 center, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                  Triggers triggers) {
    const btSphereShape sphere(radius);
    return Sweep({&sphere, ToBullet(Pose{center, {}})}, PathOf(direction, maxDistance), layers, triggers);
}

std::optional<CastHit> CastBox(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float maxDistance,
                               LayerMask layers, Triggers triggers) {
    // Bullet's box takes half extents too, so halfSize goes in undoubled.
    const btBoxShape box(ToBullet(halfSize));
    return Sweep({&box, ToBullet(Pose{center, rotation})}, PathOf(direction, maxDistance), layers, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    const btSphereShape sphere(radius);
    return Touching({&sphere, ToBullet(Pose{center, {}})}, layers, triggers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, Triggers triggers) {
    const btBoxShape box(ToBullet(halfSize));
    return Touching({&box, ToBullet(Pose{center, rotation})}, layers, triggers);
}

}  // namespace corvadine
