/*
 * Collects the movers of one step as circles and hands those that matter to an agent to Detour's
 * velocity sampling. The list has to be complete before the first Steer, or early agents ignore
 * whoever is added later. The query is shared and refilled on each call, so calls to Steer on one
 * object must not overlap.
 */
#include "platform/navigation/detail/avoidance.h"

#include "platform/math/quat.h"
#include "platform/navigation/detail/tiles.h"

namespace corvadine {
namespace {

constexpr int maxNeighbours = 8;
constexpr float lookAheadSeconds = 1;
constexpr float minLookAheadMetres = 1.5f;

// Each round tries 7 directions on 2 rings around the best velocity so far, and 3 rounds narrow it
// down. The grid size is 0 because only Detour's other sampler, the grid one, reads it.
constexpr dtObstacleAvoidanceParams sampling{.velBias = 0.5f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 2,
                                             .gridSize = 0,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 3};

}  // namespace

Avoidance::Avoidance() {
    query.init(maxNeighbours, 1);
}

void Avoidance::AddBox(const NavBox& box, Vec3 velocity) {
    const float radius = std::min(box.size.x, box.size.z) / 2;
    // The shorter side cancels out, which leaves a spine along the longer one. A box 2 wide and 6
    // long gets radius 1 and circles at -2, 0 and 2 along its length.
    const Vec3 halfSpine = Quat::Yaw(box.yaw) * Vec3{box.size.x / 2 - radius, 0, box.size.z / 2 - radius};
    const Vec3 base = box.centre - Vec3::up * (box.size.y / 2);
    for (const float along : {-1.f, 0.f, 1.f}) movers.push_back({nullptr, base + halfSpine * along, velocity, radius});
}

Vec3 Avoidance::Steer(const Mover& self, Vec3 wanted) {
    const float speed = Length(wanted);
    const float range = self.radius + std::max(speed * lookAheadSeconds, minLookAheadMetres);
    query.reset();
    for (const Mover& other : movers) {
        const Vec3 offset = other.position - self.position;
        // Distance is taken flat and height apart, so that people on a bridge do not push those
        // below it.
        const bool near = SqrLength(offset.XZ()) < Square(range + other.radius) && std::abs(offset.y) < walkerHeight;
        // Skips the agent itself and whatever is not ahead. A wanted velocity of zero makes the
        // product 0 for everyone, so a standing agent gets its own wish back.
        if (other.owner == self.owner || !near || Dot(offset, wanted) <= 0) continue;
        // Detour ignores circles beyond maxNeighbours, so among many the earliest added count.
        query.addCircle(&other.position.x, other.radius, &other.velocity.x, &other.velocity.x);
    }
    if (query.getObstacleCircleCount() == 0) return wanted;

    Vec3 chosen;
    query.sampleVelocityAdaptive(&self.position.x, self.radius, speed, &self.velocity.x, &wanted.x, &chosen.x,
                                 &sampling);
    return chosen;
}

}  // namespace corvadine
