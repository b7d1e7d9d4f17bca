#pragma once

#include "platform/audio/sound.h"

namespace corvadine::content {

/// The soft tick of a pressed button.
SoundPtr TapSound();

/// A heartbeat that fails under a falling chord.
SoundPtr DeathSound();

/// A bright brass fanfare for a solved case.
SoundPtr CopsJobCompleteSound();

/// A sly riff that ends on the ring of a till.
SoundPtr RobbersJobCompleteSound();

/// The ringing in the ears after a stun grenade.
SoundPtr BlindSound();

}  // namespace corvadine::content
