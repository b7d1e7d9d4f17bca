#pragma once

#include <utility>

#include "platform/ui/pointer_handler.h"
#include "player/controls/finger_drag.h"

namespace corvadine {

/// An on-screen button that the game polls. Its object needs a CanvasGroup.
class FP_Button final : public PointerHandler {
public:
    float defaultAlpha = 0.5f;
    float activeAlpha = 1;
    /// Whether it lights up while held.
    bool Interactable = true;
    /// Whether it follows the finger that holds it.
    bool Dynamic = false;

    bool IsPressed() const { return isPressed; }
    /// Flips with every press.
    bool Toggle() const { return toggle; }
    void untoggle() { toggle = false; }
    /// True in the frame of a press.
    bool OnPress() const { return clickedInFrame == Time::FrameNumber(); }
    /// True once after a release, if asked by the next frame.
    bool OnRelease() { return std::exchange(released, false); }
    /// The pixels that the finger has moved in this frame.
    Vec2 MoveInput() const { return drag.Distance(); }

private:
    void Validate(Wiring& wiring) const override;
    void Update() override;
    void OnDisable() override;
    Drags TakesDrags() const override { return Drags::AtOnce; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;

    void LetGo();
    Routine WasReleased();

    FingerDrag drag;
    /// Where a dynamic button goes back to.
    Vec2 defaultPos;
    int clickedInFrame = -1;
    bool isPressed = false;
    bool toggle = false;
    bool released = false;
};

}  // namespace corvadine
