#pragma once

#include "platform/render/camera.h"

namespace corvadine {

/// Has the camera of its object draw opaque things from near to far, so that what is hidden is never shaded.
class CameraTransparencyFix final : public Component {
private:
    void Validate(Wiring& wiring) const override { wiring.Require(object().Get<Camera>(), "camera"); }
    void Start() override { object().Get<Camera>()->sortFrontToBack = true; }
};

}  // namespace corvadine
