/*
 * Keeps a job icon's picture, button and ring in step: the ring is on only while the picture is
 * shown and the ring is marked as animated.
 */
#include "hud/map/job_icon.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace corvadine {
namespace {

/// How far the ring stands out on each side, as a share of the icon's height.
constexpr float ringMargin = 7.f / 24;

}  // namespace

void JobIcon::Validate(Wiring& wiring) const {
    wiring.Require(mainRect && image && button && objective, "a widget");
}

void JobIcon::SetShown(bool shown) {
    image->SetEnabled(shown);
    objective->SetEnabled(shown && animateObjective);
}

void JobIcon::FullHide() {
    SetShown(false);
    DisableButton();
    // Clears the flag as well, or the next SetShown would bring the ring back.
    AnimateObjective(false);
}

void JobIcon::EnableButton() {
    image->takesTouches = true;
    button->SetEnabled(true);
}

void JobIcon::DisableButton() {
    image->takesTouches = false;
    button->SetEnabled(false);
}

void JobIcon::AnimateObjective(bool animate) {
    // An icon 24 units high gets a margin of 7. It is measured at each call, so a resized icon
    // needs another call.
    const float margin = std::abs(mainRect->SizeDelta().y * ringMargin);
    objective->rect().SetOffsets({-margin, -margin}, {margin, margin});
    animateObjective = animate;
    objective->SetEnabled(animate && image->IsEnabled());
}

void JobIcon::SetObjectiveColor(Color color) {
    objective->SetColor(color);
}

}  // namespace corvadine
