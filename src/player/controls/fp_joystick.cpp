/*
 * Moves the knob with the finger and lets it glide home after a release. The knob's position is
 * the only store of the stick's direction, so the coordinates fade as it returns.
 */
#include "player/controls/fp_joystick.h"

#include "platform/ui/canvas.h"

namespace corvadine {

void FP_Joystick::Validate(Wiring& wiring) const {
    wiring.Require(stick, "stick");
    wiring.Require(object().Get<CanvasGroup>(), "canvasGroup");
}

void FP_Joystick::StepUpdate() {
    if (!pressed) {
        // With a returnRate of 15 and a step of 0.02 s, 0.7 of the offset remains: 65 becomes
        // 45.5, then 31.85.
        const Vec2 offset = stick->AnchoredPosition() * (1 - returnRate * Time::Delta());
        stick->SetAnchoredPosition(offset == Vec2{} ? Vec2{} : offset);
    }
    CanvasGroup& group = *object().Get<CanvasGroup>();
    group.alpha = !isEnabled ? 0 : pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
    group.takesTouches = group.interactable = isEnabled;
}

void FP_Joystick::OnPointerDown(const Pointer& pointer) {
    pressed = true;
    MoveKnob(pointer);
    OnStartJoystickMovement.Raise(*this, Coordinates());
}

void FP_Joystick::OnDrag(const Pointer& pointer) {
    if (!pressed) return;
    MoveKnob(pointer);
    OnJoystickMovement.Raise(*this, Coordinates());
}

void FP_Joystick::OnPointerUp(const Pointer&) {
    pressed = false;
    OnEndJoystickMovement.Raise(*this);
}

void FP_Joystick::MoveKnob(const Pointer& pointer) {
    // A touch 130 units to the right leaves the knob at 65, which reads as (1, 0).
    stick->SetAnchoredPosition(ClampLength(rect().ToLocal(pointer.position), dragRadius));
}

void FP_Joystick::Rotate(Transform& turned, float speed) const {
    // A centred stick gives no direction to face.
    if (Coordinates() == Vec2{}) return;
    turned.SetRotation(Slerp(turned.Rotation(), Quat::LookRotation(MoveInput()), speed * Time::Delta()));
}

}  // namespace corvadine
