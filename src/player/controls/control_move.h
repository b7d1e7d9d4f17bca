#pragma once

#include "platform/ui/pointer_handler.h"

namespace corvadine {

class CanvasGroup;
class ControlInfo;

/// In the editor, lets a finger move a control or tap it for its options. On a look pad it is a handle at the pad's
/// left edge, which changes its width.
class ControlMove final : public PointerHandler {
public:
    Ref<ControlInfo> controlInfo;
    Ref<CanvasGroup> myCanvasGroup;
    /// Marks its middle while another control is moved. A look pad has none.
    Ref<Object> mySmallCross;

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    Drags TakesDrags() const override { return Drags::PastThreshold; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override;

    /// Both return whether anything has changed.
    bool MoveTo(Vec2 pixel);
    bool ResizePadTo(Vec2 pixel);

    bool pressed = false;
    bool moved = false;
    /// From the handle's left edge to where it was taken hold of.
    float lookPadOffset = 0;
};

}  // namespace corvadine
