#include "player/controls/fp_joystick.h"

#include "platform/ui/canvas.h"

namespace corvadine {

void FP_Joystick::Validate(Wiring& wiring) const {
    wiring.Require(stick, "stick");
    wiring.Require(object().Get<CanvasGroup>(), "canvasGroup");
}

void FP_Joystick::StepUpdate() {
    if (!pressed) {
        const Vec2 offset = stick->AnchoredPosition() * (1 - returnRate * Time::Delta());
        stick->SetAnchoredPosition(offset == Vec2{} ? Vec2{} : offset);
    }
    CanvasGroup& group = *object().Get<CanvasGroup>();
    group.alpha = !isEnabled ? 0 : pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
    group.takesTouches = group.interactable = isEnabled;
}

void FP_Joystick::OnPointerDown(const Pointer& pointer) {
    pressed = true;
    OnDrag(pointer);
}

void FP_Joystick::OnDrag(const Pointer& pointer) {
    if (pressed) stick->SetAnchoredPosition(ClampLength(rect().ToLocal(pointer.position), dragRadius));
}

}  // namespace corvadine
