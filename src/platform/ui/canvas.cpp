/*
 * Gives a canvas its scale and visibility, and adds it to the current Ui on creation.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/scene/screen.h"
#include "platform/ui/ui.h"

namespace corvadine {

float Canvas::PixelsPerUnit() const {
    constexpr float leastHeightShare = 0.75f;
    const Vec2 screen = Screen::Size();
    // At 1600 x 900 both ratios are 2; at 2400 x 900 height still limits it to 2.
    return std::min(screen.x / referenceResolution.x, screen.y / (referenceResolution.y * leastHeightShare));
}

bool Canvas::IsShowing() const {
    return IsLive() && (!camera || camera->IsLive());
}

void Canvas::OnCreate() {
    Ui::Current().AddCanvas(*this);
}

}  // namespace corvadine
