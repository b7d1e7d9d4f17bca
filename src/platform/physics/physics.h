#pragma once

#include <memory>
#include <vector>

#include "platform/base/service.h"
#include "platform/math/vec3.h"
#include "platform/physics/collision_matrix.h"

namespace corvadine {

class Joint;
class StepHistory;

namespace detail {
struct Space;
}

/// Simulates all bodies and raises the trigger and collision events.
class Physics : public Service<Physics> {
public:
    static constexpr Vec3 gravity{0, -9.81f, 0};

    Physics();
    ~Physics();

    /// Set it before any collider exists.
    void SetCollisionMatrix(const CollisionMatrix& matrix);

    /// Before a frame's steps: takes back the blended poses.
    void RestoreStepPoses();
    /// Simulates one step and raises its events.
    void Step();
    /// When all of a step's code has run.
    void RecordStepPoses();
    /// After a frame's steps, with the share of the next step that has already passed.
    void ShowBlendedPoses(float share);

private:
    friend class Joint;
    friend class StepHistory;
    friend struct detail::Space;

    std::unique_ptr<detail::Space> space;
    std::vector<StepHistory*> histories;
    std::vector<Joint*> joints;
};

}  // namespace corvadine
