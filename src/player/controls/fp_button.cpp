/*
 * Turns pointer events into the held, toggled and released states that the game polls. Lifting the
 * finger and being disabled both end a press through LetGo, but only lifting it reports a release.
 */
#include "player/controls/fp_button.h"

#include "platform/ui/canvas.h"

namespace corvadine {

void FP_Button::Validate(Wiring& wiring) const {
    wiring.Require(object().Get<CanvasGroup>(), "canvasGroup");
}

void FP_Button::Update() {
    // While held, a button that is not Interactable keeps the alpha it already had.
    if (!isPressed || Interactable) object().Get<CanvasGroup>()->alpha = isPressed ? activeAlpha : defaultAlpha;
}

void FP_Button::OnDisable() {
    LetGo();
    toggle = false;
    released = false;
}

void FP_Button::OnPointerDown(const Pointer& pointer) {
    // A second finger must not replace the resting place with the spot the button was dragged to.
    if (!isPressed) defaultPos = rect().AnchoredPosition();
    isPressed = true;
    toggle = !toggle;
    clickedInFrame = Time::FrameNumber();
    if (Dynamic) rect().SetScreenPosition(pointer.position);
}

void FP_Button::OnDrag(const Pointer& pointer) {
    if (!isPressed) return;
    drag.Add(pointer.delta);
    if (Dynamic) rect().SetScreenPosition(pointer.position);
}

void FP_Button::OnPointerUp(const Pointer&) {
    LetGo();
    Run(WasReleased());
}

void FP_Button::LetGo() {
    if (Dynamic && isPressed) rect().SetAnchoredPosition(defaultPos);
    isPressed = false;
}

Routine FP_Button::WasReleased() {
    released = true;
    co_await NextFrame();
    released = false;
}

}  // namespace corvadine
