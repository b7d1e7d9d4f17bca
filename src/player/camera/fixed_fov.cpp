#include "player/camera/fixed_fov.h"

#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace corvadine {
namespace {

/// A screen may still be turning or resizing at the start, so the camera is fitted once more within this many frames.
constexpr int settlingFrames = 320;

}  // namespace

float FixedFOV::calcVertivalFOV(float horizontalDegrees, float aspect) {
    return Degrees(2 * std::atan(std::tan(Radians(horizontalDegrees) / 2) / aspect));
}

void FixedFOV::Validate(Wiring& wiring) const {
    wiring.Require(object().Get<Camera>(), "cam");
}

void FixedFOV::Start() {
    Fit();
}

void FixedFOV::Update() {
    if (Time::FrameNumber() % settlingFrames != 0) return;
    Fit();
    SetEnabled(false);
}

void FixedFOV::Fit() const {
    Camera& cam = *object().Get<Camera>();
    cam.fieldOfView = calcVertivalFOV(horizontalFOV, cam.Aspect());
}

}  // namespace corvadine
