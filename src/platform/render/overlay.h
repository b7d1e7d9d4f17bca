#pragma once

#include "platform/render/draw_list.h"

namespace corvadine {

/// The flat things that are drawn over the cameras' pictures. The UI is the one that there is; see
/// `Graphics::SetOverlay`.
class Overlay {
public:
    /// Called once for each frame that is drawn.
    virtual void Fill(DrawList& list) = 0;

protected:
    ~Overlay() = default;
};

}  // namespace corvadine
