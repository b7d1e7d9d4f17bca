/*
 * Sums a frame's triangles and draw calls from its views' finished lists, so nothing has to be
 * drawn first.
 */
#include "platform/render/frame.h"

#include "platform/base/lists.h"

namespace corvadine {

DrawStatistics Frame::Statistics() const {
    DrawStatistics total;
    for (const View& view : views) {
        for (const DrawCall& call : view.calls) total.triangles += static_cast<int>(call.indexCount / 3);
        total.triangles += view.overlay.TriangleCount();
        // Each overlay batch counts as one call; the passes of a view's `effect` are left out.
        total.drawCalls += Count(view.calls) + Count(view.overlay.Batches());
    }
    return total;
}

}  // namespace corvadine
