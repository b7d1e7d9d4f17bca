/*
 * Runs the physics step in a fixed order and passes each phase of a frame on to the step
 * histories. Joints and histories enter themselves in the lists walked here, and leave them when
 * they are disabled or stopped.
 */
#include "platform/physics/physics.h"

#include "platform/physics/detail/body.h"
#include "platform/physics/detail/space.h"
#include "platform/physics/joint.h"

namespace corvadine {

Physics::Physics() : space(std::make_unique<detail::Space>()) {}

Physics::~Physics() = default;

void Physics::SetCollisionMatrix(const CollisionMatrix& matrix) {
    space->matrix = matrix;
}

void Physics::RestoreStepPoses() {
    for (StepHistory* history : histories) history->Restore();
}

void Physics::Step() {
    space->index.Refresh();
    space->index.Balance();
    for (detail::Body* body : space->bodies) body->BeginStep();
    // Comes after every body's BeginStep and before the simulation, so a joint whose bodies have
    // both come in by now already holds in this step.
    for (Joint* joint : joints) joint->Engage();
    space->dynamics.Simulate();
    space->collisions.Detect();
    for (detail::Body* body : space->bodies) body->EndStep();
    space->triggers.Detect();

    // Only now does game code run, and it may change anything.
    space->triggers.Raise();
    space->collisions.Raise();
}

void Physics::RecordStepPoses() {
    for (StepHistory* history : histories) history->Record();
}

void Physics::ShowBlendedPoses(float share) {
    for (StepHistory* history : histories) history->Show(share);
}

}  // namespace corvadine
