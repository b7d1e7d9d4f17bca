#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/math/vec2.h"

namespace corvadine {

/// Where the player has put one on-screen control.
struct ControlInfoData {
    /// The control keeps its built-in place and size, and the rest is zero.
    bool isDefault = true;
    Vec2 position;
    /// Its scale, for a control that is sized by scaling.
    Vec2 size;
    /// The lower and the upper horizontal anchor.
    Vec2 anchor;
};

inline constexpr int controlCount = 26;

/// By control id.
using ControlsLayout = std::array<ControlInfoData, controlCount>;

/// Seven comma-separated numbers for each control.
std::string WriteControlsLayout(const ControlsLayout& layout);
/// What the text does not reach stays as it is, and what is no number reads as 0.
void ReadControlsLayout(std::string_view text, ControlsLayout& layout);

}  // namespace corvadine
