#pragma once

#include <vector>

#include "platform/audio/sound.h"

namespace corvadine::content {

enum class EngineKind { Four, Six, Eight, Racer, Diesel };

/// An engine at middling revs, for its pitch to be bent from idling to the red line.
SoundPtr EngineSound(EngineKind kind);
SoundPtr RotorSound();
SoundPtr SkidSound();
std::vector<SoundPtr> CrashSounds();
/// A lamp post or a bin is run down.
SoundPtr PropBreakingSound();

SoundPtr WailSound();
SoundPtr YelpSound();
SoundPtr PrioritySound();
SoundPtr HornSound();
/// The helicopter's warning, with the pause that follows it, so that it can also loop.
SoundPtr WarningBeepSound();

}  // namespace corvadine::content
