#pragma once

#include <DetourObstacleAvoidance.h>

#include <vector>

#include "platform/navigation/nav_geometry.h"

namespace corvadine {

/// Something round that agents step aside for.
struct Mover {
    const void* owner = nullptr;
    Vec3 position;
    Vec3 velocity;
    float radius = 0;
};

/// Bends agents' velocities around whatever is near them in one step.
class Avoidance {
public:
    Avoidance();

    void Clear() { movers.clear(); }
    void AddMover(const Mover& mover) { movers.push_back(mover); }
    /// As a row of circles along its length.
    void AddBox(const NavBox& box, Vec3 velocity);

    /// The velocity nearest to the wanted one that does not run into anything soon.
    Vec3 Steer(const Mover& self, Vec3 wanted);

private:
    dtObstacleAvoidanceQuery query;
    std::vector<Mover> movers;
};

}  // namespace corvadine
