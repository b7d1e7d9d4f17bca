#pragma once

#include "platform/audio/sound.h"

namespace corvadine::content {

/// The title tune: sixteen bars of caper funk in D minor that repeat without a seam.
SoundPtr MenuMusic();

}  // namespace corvadine::content
