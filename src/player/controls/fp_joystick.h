#pragma once

#include "platform/base/signal.h"
#include "platform/ui/pointer_handler.h"

namespace corvadine {

/// The on-screen stick. Its object needs a CanvasGroup, and its pivot in the middle.
class FP_Joystick final : public PointerHandler {
public:
    struct AlphaControll {
        float idleAlpha = 0.5f;
        float pressedAlpha = 1;
    };

    /// The knob: a child, anchored to the middle.
    Ref<UiRect> stick;
    /// The share of its way back that a released knob covers in a second.
    float returnRate = 15;
    /// How far the knob goes, in canvas units.
    float dragRadius = 65;
    AlphaControll colorAlpha;

    /// The first two carry the Coordinates.
    Signal<FP_Joystick&, Vec2> OnStartJoystickMovement;
    Signal<FP_Joystick&, Vec2> OnJoystickMovement;
    Signal<FP_Joystick&> OnEndJoystickMovement;

    /// Within the unit circle. After a release it dies away with the knob's return.
    Vec2 Coordinates() const { return ClampLength(stick->AnchoredPosition() / dragRadius, 1); }
    Vec3 MoveInput() const { return {Coordinates().x, 0, Coordinates().y}; }
    bool IsPressed() const { return pressed; }
    /// Switched off, it is invisible and lets touches through.
    void Enable(bool on) { isEnabled = on; }
    /// Eases something round to face the way that the stick points. Call it every frame.
    void Rotate(Transform& turned, float speed) const;

private:
    void Validate(Wiring& wiring) const override;
    void StepUpdate() override;
    void OnDisable() override { pressed = false; }
    Drags TakesDrags() const override { return Drags::AtOnce; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;
    void MoveKnob(const Pointer& pointer);

    bool pressed = false;
    bool isEnabled = true;
};

}  // namespace corvadine
