#pragma once

#include "platform/ui/ui_rect.h"

namespace corvadine {

/// Keeps a dialog that is stretched over its canvas from growing taller than it was designed.
class DialogResponsiveSize final : public UiComponent {
public:
    Ref<UiRect> myCanvasRect;
    float maxWidth = 800;
    float maxHeight = 500;

    void AdjustSize();

private:
    void Validate(Wiring& wiring) const override { wiring.Require(myCanvasRect, "myCanvasRect"); }
    void Start() override;
    /// A window can change its shape at any time.
    void Update() override { AdjustSize(); }

    Vec2 defLeftBottom;
    Vec2 defRightTop;
};

}  // namespace corvadine
