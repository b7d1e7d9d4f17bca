#pragma once

namespace corvadine {

/// Whether the player has left sound effects switched on. False until his profile exists.
bool SoundIsOn();

}  // namespace corvadine
