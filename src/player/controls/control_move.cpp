/*
 * Turns presses and drags in the layout editor into changes to a control. A press brightens the
 * control and shows the alignment crosses, a drag moves it or widens a look pad, and the release
 * stores the result. If nothing changed in between, the release counts as a tap and opens the
 * control's options.
 */
#include "player/controls/control_move.h"

#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "player/controls/control_info.h"
#include "player/controls/controls_customizations.h"

namespace corvadine {
namespace {

constexpr float restingAlpha = 0.6f;

ControlsCustomizations& Editor() {
    return *ControlsCustomizations::Instance();
}

/// A mouse can be dragged out of the window, where the control could never be reached again.
float Snapped(float pixel, float screenSize) {
    // With a step of 50 on a screen 1920 wide, pixel 1930 is first held to 1920 and then rounded
    // to 1900. A step of zero turns snapping off.
    const auto step = static_cast<float>(Editor().snapStep);
    const float onScreen = Clamp(pixel, 0, screenSize);
    return step > 0 ? std::round(onScreen / step) * step : onScreen;
}

}  // namespace

void ControlMove::Validate(Wiring& wiring) const {
    wiring.Require(controlInfo, "controlInfo");
    wiring.Require(myCanvasGroup, "myCanvasGroup");
}

void ControlMove::OnEnable() {
    myCanvasGroup->alpha = restingAlpha;
}

void ControlMove::OnPointerDown(const Pointer& pointer) {
    pressed = true;
    myCanvasGroup->alpha = 1;
    if (controlInfo->IsLookPad()) {
        const UiFrame handle = rect().Frame();
        // Keeps the handle from jumping its left edge to the finger when the drag begins.
        lookPadOffset = handle.ToLocal(pointer.position).x - handle.min.x;
    } else {
        Editor().ShowLargeCross(object(), controlInfo->controlType);
        Editor().ShowSmallCross(controlInfo->controlId);
    }
}

void ControlMove::OnDrag(const Pointer& pointer) {
    // Only a real change counts as a move, so a finger that trembles within one snap step still
    // makes a tap.
    if (!pressed || !(controlInfo->IsLookPad() ? ResizePadTo(pointer.position) : MoveTo(pointer.position))) return;
    moved = true;
    Editor().HideControlOptions();
}

void ControlMove::OnPointerUp(const Pointer&) {
    pressed = false;
    myCanvasGroup->alpha = restingAlpha;
    Editor().HideLargeCross();
    Editor().HideSmallCross();
    if (!std::exchange(moved, false)) return Editor().ShowControlOptions(controlInfo->controlId);
    // This also stores the new position.
    if (!controlInfo->IsLookPad()) return controlInfo->AdjustAnchor();
    const Vec2 size = controlInfo->rect().SizeDelta();
    // The size is already in place; passing it in again is what stores it.
    controlInfo->AdjustSize(size.x, size.y);
}

bool ControlMove::MoveTo(Vec2 pixel) {
    const Vec2 before = rect().ScreenPosition();
    rect().SetScreenPosition({Snapped(pixel.x, Screen::Size().x), Snapped(pixel.y, Screen::Size().y)});
    return rect().ScreenPosition() != before;
}

bool ControlMove::ResizePadTo(Vec2 pixel) {
    UiRect& pad = controlInfo->rect();
    const UiFrame canvas = object().GetInParents<Canvas>()->rect().Frame();
    // The pad is taken to reach the canvas's right edge. With that edge at 800, the finger at 500
    // and an offset of 10, the width becomes 310.
    const float wanted = lookPadOffset + canvas.max.x - canvas.ToLocal(pixel).x;
    const float before = pad.SizeDelta().x;
    // Never narrower than the handle itself, which could not be grasped otherwise.
    pad.SetWidth(Clamp(wanted, rect().Size().x, canvas.Size().x));
    return pad.SizeDelta().x != before;
}

}  // namespace corvadine
