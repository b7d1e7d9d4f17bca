#pragma once

#include <vector>

#include "platform/audio/sound.h"

namespace corvadine::content {

enum class Ground { Paving, Asphalt, Metal };

/// A few steps that differ slightly.
const std::vector<SoundPtr>& StepSounds(Ground ground);
/// Those of other players, which are heard from further away.
const std::vector<SoundPtr>& OthersStepSounds();
SoundPtr JumpSound();
SoundPtr LandingSound();

}  // namespace corvadine::content
