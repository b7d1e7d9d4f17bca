#pragma once

#include "platform/render/draw_list.h"

namespace corvadine {

class Camera;

/// The flat things that are drawn over the cameras' pictures. The UI is the one that there is; see
/// `Graphics::SetOverlay`.
class Overlay {
public:
    /// Called for each drawn camera in turn, after its world, and at last with null for what belongs to no camera.
    /// It is not called when nothing is drawn.
    virtual void Fill(DrawList& list, const Camera* camera) = 0;

protected:
    ~Overlay() = default;
};

}  // namespace corvadine
