#pragma once

#include "hud/widget_types.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace corvadine {

/// A job's picture on one of the two maps, with a ring that can turn round it.
class JobIcon final : public Component {
public:
    /// The ring shows along with the picture while it is animated.
    void SetShown(bool shown);
    /// Also takes away the button and the ring.
    void FullHide();
    void EnableButton();
    void DisableButton();
    void AnimateObjective(bool animate);
    bool IsAnimating() const { return animateObjective; }
    void SetObjectiveColor(Color color);

    Ref<UiRect> mainRect;
    Ref<Image> image;
    Ref<Button> button;
    /// The ring.
    Ref<Image> objective;

private:
    void Validate(Wiring& wiring) const override;

    bool animateObjective = false;
};

}  // namespace corvadine
