#pragma once

#include "content/kit/widgets.h"

namespace corvadine::content {

/// The game's name.
Image& AddGameLogo(Under parent, const Place& place);

/// Covers the whole parent with a skyline under police lights, and stops touches.
void AddNightBackdrop(Under parent);

}  // namespace corvadine::content
