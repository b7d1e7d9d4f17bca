#pragma once

#include "platform/ui/pointer_handler.h"
#include "player/controls/finger_drag.h"

namespace corvadine {

/// An unseen area that turns the view when a finger is dragged across it.
class FP_Lookpad final : public PointerHandler {
public:
    /// The pixels that the finger has moved in this frame.
    Vec2 LookInput() const { return drag.Distance(); }
    /// A tap leaves it set until the next drag ends.
    bool IsPressed() const { return isPressed; }

private:
    Drags TakesDrags() const override { return Drags::AtOnce; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override;

    FingerDrag drag;
    bool isPressed = false;
};

}  // namespace corvadine
