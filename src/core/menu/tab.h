#pragma once

#include "hud/widget_types.h"
#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace corvadine {

/// One of a row of buttons of which one is chosen, and the panel that goes with it.
struct Tab {
    static constexpr Color chosenColor = Color::Bytes(48, 61, 91);
    static constexpr Color plainColor = Color::Bytes(32, 32, 32);

    Ref<Image> button;
    /// May be left out.
    Ref<Object> panel;
    /// Shows along with the colour. May be left out.
    Ref<Object> highlight;

    void Choose(bool chosen, float alpha = 1) const;
};

}  // namespace corvadine
