#pragma once

// Which game is being played. In the main menu it is neither.
namespace corvadine {

bool InSingleplayer();
bool InMultiplayer();

}  // namespace corvadine
