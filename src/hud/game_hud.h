#pragma once

#include "core/mode.h"

namespace corvadine {

/// Clears the screen for a full-screen panel: hides the touch controls, the status HUD and the multiplayer overlay.
/// The minimap is left to the caller.
void HideGameHud();
void ShowGameHud();

bool PlayerIsCop();

}  // namespace corvadine
