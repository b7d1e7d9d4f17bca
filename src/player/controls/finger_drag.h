#pragma once

#include "platform/math/vec2.h"

namespace corvadine {

/// How far fingers move across a control in a frame. It adds up each finger's own steps, so a second one that lands
/// elsewhere does not make the view jump, and it is ready before any update reads it.
class FingerDrag {
public:
    void Add(Vec2 pixels);
    /// The pixels dragged in this frame, or inside a physics step in the time of one step.
    Vec2 Distance() const;

private:
    /// Pixels a second, in the frame with this number.
    Vec2 touchInput;
    int frame = -1;
};

}  // namespace corvadine
