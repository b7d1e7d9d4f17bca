#pragma once

#include "platform/math/vec2.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Where a rectangle lies on the screen. Its local space has the pivot at the origin, y up, in canvas units.
struct UiFrame {
    /// The pivot in pixels, and the pixels that one local unit spans along each axis.
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    /// The bottom left and top right corners in local space.
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    /// Zero for a frame that is scaled to nothing.
    Vec2 ToLocal(Vec2 pixel) const;
    Vec2 ScreenCenter() const { return ToScreen((min + max) / 2); }
    bool IsCollapsed() const;
    bool Contains(Vec2 pixel) const;
};

/// Places an object of a canvas within its parent's rectangle. Siblings are drawn in order, the last on top.
///
/// The two anchors are shares of the parent's rectangle. The size is the span between them plus the size delta, and the
/// anchored position is the pivot's offset from them. Scale and rotation are those of the object's transform, whose
/// position means nothing here.
class UiRect final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 share) { pivot = share; }

    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition = position; }

    /// The size itself while the two anchors coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 size) { sizeDelta = size; }
    void SetWidth(float width) { sizeDelta.x = width; }
    void SetHeight(float height) { sizeDelta.y = height; }

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Scale() const;
    void SetScale(float scale) { SetScale({scale, scale}); }
    void SetScale(Vec2 scale);

    /// Degrees, counter-clockwise.
    float Rotation() const;
    void SetRotation(float degrees);

    /// Before scaling. The rectangle of a root canvas is the whole screen.
    Vec2 Size() const { return Frame().Size(); }

    /// The pivot in pixels. Setting it changes the anchored position.
    Vec2 ScreenPosition() const { return Frame().origin; }
    void SetScreenPosition(Vec2 pixel);

    /// Between pixels and this rectangle's local space.
    Vec2 ToLocal(Vec2 pixel) const { return Frame().ToLocal(pixel); }
    Vec2 ToScreen(Vec2 local) const { return Frame().ToScreen(local); }

    /// Worked out afresh on every call, active or not.
    UiFrame Frame() const;
    UiFrame FrameWithin(const UiFrame& parent) const;

private:
    Vec2 AnchorPoint(const UiFrame& parent) const;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
};

/// A component that lives on a rectangle, which must be on its object.
class UiComponent : public Component {
public:
    UiRect& rect() const { return *object().Get<UiRect>(); }
};

}  // namespace corvadine
