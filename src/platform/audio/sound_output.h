#pragma once

namespace corvadine {

enum class SoundOutput {
    None,      ///< Silence, at no cost.
    Speakers,  ///< The system's sound device, or silence when it has none.
    Loopback,  ///< Samples handed out by Audio::Render.
};

}  // namespace corvadine
