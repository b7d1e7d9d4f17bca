#pragma once

#include "platform/render/frame.h"
#include "platform/scene/component.h"

namespace corvadine {

/// Reworks the picture of the camera on the same object, before that camera's canvases are drawn.
class ImageEffect : public Component {
public:
    /// Called once for each picture, while the component is live: the place to set the material's properties.
    virtual EffectPasses BeginImage() = 0;
};

}  // namespace corvadine
