#pragma once

namespace corvadine {

/// Clears the screen for a full-screen panel: hides the touch controls, the status HUD and the multiplayer overlay.
/// The minimap is left to the caller.
void HideGameHud();
void ShowGameHud();

/// The game is being played on a server.
bool InMultiplayer();
bool InSingleplayer();
bool PlayerIsCop();

}  // namespace corvadine
