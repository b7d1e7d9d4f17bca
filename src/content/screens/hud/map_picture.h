#pragma once

#include "platform/math/color.h"
#include "platform/ui/sprite.h"

namespace corvadine::content {

/// What the picture has at its edges, and so what lies round it.
inline constexpr Color mapSeaColor = Color::Hex(0x2B6F98);

/// The island from above, drawn from the plan at the scale of MapPoints.
const SpritePtr& MapPicture();

}  // namespace corvadine::content
