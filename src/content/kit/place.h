#pragma once

#include "platform/math/vec2.h"
#include "platform/ui/text_layout.h"

namespace corvadine {
class UiRect;
}

namespace corvadine::content {

/// Where a widget lies in its parent, in canvas units with y up: the values of a UiRect.
struct Place {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 position;
    Vec2 size;

    /// The widget's own corner or side lies at `offset` from the same corner or side of the parent.
    static Place At(Align corner, Vec2 offset, Vec2 size);
    /// The widget's centre lies at `offset` from a corner or side of the parent.
    static Place Around(Align corner, Vec2 offset, Vec2 size);
    static Place Centered(Vec2 size, Vec2 offset = {}) { return At(Align::Center, offset, size); }
    /// The whole parent but for margins.
    static Place Filling(float margin = 0) { return Filling(margin, margin, margin, margin); }
    static Place Filling(float left, float bottom, float right, float top);
    /// Across the parent's width but for a margin on either side, `fromEdge` away from its top or bottom.
    static Place TopBand(float fromEdge, float height, float margin = 0);
    static Place BottomBand(float fromEdge, float height, float margin = 0);
    /// One of `count` equal columns that fill the parent, with a gap between them.
    static Place Column(int index, int count, float gap);

    void ApplyTo(UiRect& rect) const;
};

}  // namespace corvadine::content
