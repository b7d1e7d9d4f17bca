#pragma once

#include "platform/math/vec2.h"

namespace corvadine {

/// Sums up, frame by frame, how fingers move across a control. It adds each finger's own steps, so that a second one
/// landing elsewhere does not make the view jump.
class FingerDrag {
public:
    void Add(Vec2 pixels) { sinceLastFrame += pixels; }
    void End() { *this = {}; }
    /// Once a frame.
    void Update();

    /// The pixels dragged in this frame, or inside a physics step in the time of one step.
    Vec2 Distance() const;

private:
    Vec2 sinceLastFrame;
    /// Pixels a second.
    Vec2 touchInput;
};

}  // namespace corvadine
