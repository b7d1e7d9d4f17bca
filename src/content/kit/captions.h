#pragma once

#include "content/kit/widgets.h"

namespace corvadine::content {

struct CaptionedSlider {
    Slider& slider;
    /// A child of the slider, just above it.
    Label& caption;
};

CaptionedSlider AddCaptionedSlider(Under parent, std::string name, const Place& place, int minValue, int maxValue);

/// Hangs the name of a control's key under it. It vanishes with the control's face.
void AddKeyCap(Image& face, std::string key);

}  // namespace corvadine::content
