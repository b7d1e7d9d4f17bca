#pragma once

#include "platform/ui/pointer_handler.h"

namespace corvadine {

/// Lets a finger or the wheel slide a child that is larger than this rectangle, even from a button on it.
/// The content's anchored position is the scroll position, and may be set from code.
class ScrollView final : public PointerHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    /// An optional bar whose vertical anchors show the part that is in view. It hides while everything is.
    Ref<UiRect> thumb;

private:
    void Validate(Wiring& wiring) const override { wiring.Require(content, "content"); }
    void LateUpdate() override;
    void OnDisable() override;
    Drags TakesDrags() const override { return horizontal || vertical ? Drags::PastThreshold : Drags::Never; }
    void OnPointerDown(const Pointer&) override { velocity = {}; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { dragging = false; }
    bool OnWheel(float notches) override;

    /// Moves the content along the open axes, but never so far that its edge comes into view.
    void Slide(Vec2 distance);
    void ShowThumb(const UiFrame& view);

    bool dragging = false;
    Vec2 draggedThisFrame;
    /// Canvas units a second: the content glides on after a flick.
    Vec2 velocity;
};

}  // namespace corvadine
