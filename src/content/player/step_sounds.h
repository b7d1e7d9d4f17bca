#pragma once

#include <vector>

#include "platform/audio/sound.h"

namespace corvadine::content {

enum class Ground { Paving, Asphalt, Metal };

/// A few steps that differ slightly.
const std::vector<SoundPtr>& StepSounds(Ground ground);
SoundPtr JumpSound();
SoundPtr LandingSound();

}  // namespace corvadine::content
