#pragma once

#include "content/kit/widgets.h"

namespace corvadine::content {

struct CaptionedSlider {
    Slider& slider;
    /// A child of the slider, just above it.
    Label& caption;
};

CaptionedSlider AddCaptionedSlider(Under parent, std::string name, const Place& place, int minValue, int maxValue);

/// Hangs the name of a control's key under it, or centres it on another point. It vanishes with the control's face.
void AddKeyCap(Image& face, std::string key, Align from = Align::Bottom, Vec2 offset = {0, -5});

}  // namespace corvadine::content
