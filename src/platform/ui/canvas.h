#pragma once

#include <optional>

#include "platform/ui/ui_rect.h"

namespace corvadine {

class Camera;

/// A sheet of widgets laid over the screen. Disabling it hides everything below it, nested canvases too, while their
/// components keep running. A nested canvas lies in its own rectangle and ignores its reference resolution.
class Canvas final : public UiComponent {
public:
    /// The canvas is this wide on every screen up to 16:9, where it is three quarters of this height; wider screens
    /// keep that height and get more width. So 800 x 450 units are always in view. Less makes everything larger.
    Vec2 referenceResolution{800, 600};
    /// Higher is on top. A nested canvas without one is drawn in its turn among its siblings.
    std::optional<int> sortOrder;
    /// A canvas with a camera shows only while that camera does. One without always shows.
    Ref<Camera> camera;
    /// While false, touches pass through everything on the canvas.
    bool takesTouches = true;

    float PixelsPerUnit() const;
    /// Enabled, active, and its camera too. The canvases above it are not asked.
    bool IsShowing() const;

private:
    void OnCreate() override;
};

/// Fades or locks everything on and below its object.
class CanvasGroup final : public Component {
public:
    /// At 0 the group still takes touches.
    float alpha = 1;
    /// While false, touches pass through.
    bool takesTouches = true;
    /// While false, buttons and the like swallow their touches and do nothing.
    bool interactable = true;
};

/// Cuts the children off at its rectangle, which must not be turned itself. What is cut off takes no touches.
class Mask final : public UiComponent {
public:
    /// In canvas units.
    float cornerRadius = 0;
};

}  // namespace corvadine
