/*
 * The margins are worked out afresh from the offsets saved in Start, so calling AdjustSize every
 * frame does not add them up.
 */
#include "core/menu/dialog_responsive_size.h"

namespace corvadine {

void DialogResponsiveSize::Start() {
    defLeftBottom = rect().OffsetMin();
    defRightTop = rect().OffsetMax();
    AdjustSize();
}

void DialogResponsiveSize::AdjustSize() {
    const Vec2 canvas = myCanvasRect->Size();
    const bool wide = canvas.x / canvas.y > maxWidth / maxHeight;
    // With the default limits, a canvas of 800 by 600 gives 50 at the top and 50 at the bottom.
    const Vec2 margin{0, wide ? 0 : (canvas.y - maxHeight) / 2};
    rect().SetOffsets(defLeftBottom + margin, defRightTop - margin);
}

}  // namespace corvadine
