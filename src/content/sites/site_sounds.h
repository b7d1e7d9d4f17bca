#pragma once

#include "platform/audio/sound.h"

namespace corvadine::content {

SoundPtr SwingDoorSound();
/// A motor and its runners.
SoundPtr SlidingDoorSound();
SoundPtr BarredDoorSound();
/// A loop.
SoundPtr DrillSound();

}  // namespace corvadine::content
