/*
 * Two independent clocks advance each frame: one flips the recording label about once a second,
 * the other drifts the scan lines.
 */
#include "jobs/framework/security_camera_animation.h"

#include "platform/scene/time.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace corvadine {

namespace {

constexpr float blinkSeconds = 1;
/// In canvas units, and units a second.
constexpr float bandHeight = 100, bandTravel = 46, bandSpeed = 10;

}  // namespace

void SecurityCameraAnimation::Validate(Wiring& wiring) const {
    wiring.Require(scanLines, "scanLines");
    wiring.Require(recText, "recText");
}

void SecurityCameraAnimation::Update() {
    time += Time::Delta();
    if (time > blinkSeconds) {
        time = 0;
        recText->SetEnabled(!recText->IsEnabled());
    }
    secEffectTop += Time::Delta() * bandSpeed;
    // The top runs from -100 to -54 and jumps back, a loop of 4.6 seconds. Its initial 0 is
    // already past the end, so the first update puts it at -100.
    if (secEffectTop > bandTravel - bandHeight) secEffectTop = -bandHeight;
    scanLines->SetOffsets({0, -bandHeight - secEffectTop}, {0, -secEffectTop});
}

}  // namespace corvadine
