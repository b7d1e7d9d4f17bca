/*
 * Tracks an obstacle's velocity and time at rest, and opens or closes its hole accordingly.
 */
#include "platform/navigation/nav_obstacle.h"

#include "platform/navigation/detail/live_mesh.h"
#include "platform/navigation/nav_mesh.h"

namespace corvadine {

void NavObstacle::OnEnable() {
    restingPlace = lastPosition = position();
    restingTime = 0;
    velocity = {};
    NavMesh::Current().obstacles.push_back(this);
}

void NavObstacle::OnDisable() {
    CloseHole();
    std::erase(NavMesh::Current().obstacles, this);
}

void NavObstacle::Step() {
    const Vec3 here = position();
    velocity = (here - std::exchange(lastPosition, here)) / Time::step;
    restingTime += Time::step;
    // Measured from the resting place, not the last position, so that slow creeping adds up: at
    // 0.2 m a step and a threshold of 0.5, the third step restarts the timer.
    if (SqrDistance(here, restingPlace) > Square(moveThreshold)) {
        restingPlace = here;
        restingTime = 0;
    }

    if (!carving || restingTime < timeToStationary) {
        CloseHole();
    } else if (!IsCarved()) {
        // Later drift within the threshold leaves the hole where it was cut.
        hole = NavMesh::Current().mesh->AddHole(WorldBox());
    }
}

void NavObstacle::CloseHole() {
    if (IsCarved()) NavMesh::Current().mesh->RemoveHole(std::exchange(hole, 0));
}

NavBox NavObstacle::WorldBox() const {
    return {transform().PointToWorld(centre), size * transform().Scale(), YawOf(transform().Forward())};
}

}  // namespace corvadine
