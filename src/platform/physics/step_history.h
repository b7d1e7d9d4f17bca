#pragma once

#include "platform/scene/component.h"

namespace corvadine {

/// The local poses that the last two physics steps left an object in. Outside the steps the object shows a blend of
/// the two, so that it moves evenly at any frame rate. A position or rotation written outside the steps is taken as it
/// is, and so is a leap further than anything travels.
class StepHistory {
public:
    StepHistory() = default;
    StepHistory(const StepHistory&) = delete;
    ~StepHistory() { Stop(); }

    void Follow(Transform& transform);
    /// Leaves the object in its true pose.
    void Stop();
    /// The position that the object has now was not reached by moving.
    void NoteTeleport();

private:
    friend class Physics;

    void Restore();
    void Record();
    void Show(float share);
    void Apply(const Pose& pose);

    Transform* followed = nullptr;
    Pose previous, current, shown;
    bool showing = false;
};

/// Draws an object smoothly that code moves in physics steps. Bodies and capsule movers need none.
class Interpolated final : public Component {
public:
    /// After a jump made inside a step.
    void NoteTeleport() { history.NoteTeleport(); }

private:
    void OnEnable() override { history.Follow(transform()); }
    void OnDisable() override { history.Stop(); }
    void OnParentChanged() override;

    StepHistory history;
};

}  // namespace corvadine
