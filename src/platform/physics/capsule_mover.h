#pragma once

#include <vector>

#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/step_history.h"

namespace corvadine {

/// An upright capsule that walks: it goes where it is told as far as solid things allow, slides along them and steps
/// over low ones. It knows nothing of gravity. Writing its transform teleports it.
class CapsuleMover final : public CapsuleCollider {
public:
    struct Outcome {
        /// It stands on something.
        bool below = false;
        bool above = false;
        bool sides = false;
        /// All that it ran into, in order; the ground comes last.
        std::vector<CastHit> contacts;
    };

    explicit CapsuleMover(float radius = 0.4f, float height = 1.8f, Vec3 center = {})
        : CapsuleCollider(radius, height, center) {}

    /// Degrees. It cannot walk up anything steeper, and slips down it.
    float slopeLimit = 50;
    float stepHeight = 0.35f;
    /// The gap that it keeps to everything, in metres.
    float skinWidth = 0.02f;

    /// Does nothing while the mover is disabled or inactive.
    Outcome Move(Vec3 motion);

private:
    bool MovesByItself() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

    StepHistory history;
    /// Where the last move ended.
    Vec3 reached;
};

}  // namespace corvadine
