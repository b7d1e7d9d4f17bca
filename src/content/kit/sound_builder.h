#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "content/kit/sound_curve.h"
#include "platform/audio/sound.h"

// Sounds are recipes: oscillators and noise, shaped by curves and filters and mixed together.
//
//     SoundPtr PistolShot() {
//         static const SoundPtr sound = OneShotSound(0.5f, level::loud, [](float length) {
//             const Wave crack = WhiteNoise(length).LowPass(Glide(9000, 700, 0.12f)).Shape(Strike(0.2f));
//             const Wave thump = SineWave(length, Glide(190, 50, 0.08f)).Shape(Strike(0.15f));
//             return Wave(length).Add(crack).Add(thump, 0.8f).Drive(2).Reverb(0.4f, 0.2f);
//         });
//         return sound;
//     }
//
// A recipe runs only when its sound is first heard, maybe on a worker thread: capture by value and leave the game
// alone.

namespace corvadine::content {

/// Mono samples being worked on. Every effect changes the wave and returns it, so that effects chain.
class Wave {
public:
    /// Silence.
    explicit Wave(float seconds);

    /// Mixes in another wave from `atSeconds` on, growing to hold it.
    Wave& Add(const Wave& other, float gain = 1, float atSeconds = 0);

    /// Multiplies by a loudness curve.
    Wave& Shape(const SoundCurve& gain);

    /// Filters. A `resonance` above 0.7 rings at the frequency; for the band it narrows what passes.
    Wave& LowPass(const SoundCurve& hz, float resonance = 0.7f);
    Wave& HighPass(const SoundCurve& hz, float resonance = 0.7f);
    Wave& BandPass(const SoundCurve& hz, float resonance = 2);

    /// Soft clipping, which makes a sound denser and rougher: 1 is mild and 8 is harsh.
    Wave& Drive(float amount);

    /// Repeats after `delaySeconds`, each time `feedback` as loud. The wave keeps its length.
    Wave& Echo(float delaySeconds, float feedback);

    /// Adds a room that rings for `seconds`, `wet` as loud as the sound itself. The wave keeps its length.
    Wave& Reverb(float seconds, float wet);

    /// Scales so that the loudest sample is `peak`.
    Wave& Normalise(float peak = 1);

    std::vector<float> samples;
};

Wave SineWave(float seconds, const SoundCurve& hz);
Wave TriangleWave(float seconds, const SoundCurve& hz);
Wave SawWave(float seconds, const SoundCurve& hz);
/// `width` is the share of each cycle that is high: 0.5 is hollow, and 0.1 is a thin buzz.
Wave SquareWave(float seconds, const SoundCurve& hz, float width = 0.5f);

/// White noise. The same seed gives the same noise, so vary it for variants of one sound.
Wave WhiteNoise(float seconds, unsigned seed = 1);
/// Single clicks of random strength at random moments: gravel, sparks, falling glass. Filter them to give them a body.
Wave Crackle(float seconds, const SoundCurve& clicksPerSecond, unsigned seed = 1);
/// A struck piece of metal or glass: tones that die within `seconds`, the later ones sooner and softer.
Wave Chime(float seconds, std::initializer_list<float> partialsHz);

/// Peak levels that keep the game's sounds in balance, and leave room for several at once.
namespace level {
constexpr float faint = 0.15f;   ///< cloth, footsteps, interface ticks
constexpr float quiet = 0.3f;    ///< handling a weapon, doors, beeps
constexpr float normal = 0.5f;   ///< music, sirens, impacts
constexpr float loud = 0.7f;     ///< shots, crashes
constexpr float loudest = 0.9f;  ///< explosions, engines
}  // namespace level

/// Makes a wave of at least the given length.
using SoundRecipe = std::function<Wave(float seconds)>;

/// A sound that plays once. It is cut to `seconds`, faded at the very end and scaled to `peak`.
SoundPtr OneShotSound(float seconds, float peak, SoundRecipe recipe);

/// A steady sound that repeats every `seconds`. The recipe is asked for a little more, which is blended into the start
/// so that there is no seam. It is smoothest when every tone and wobble fits the loop a whole number of times.
SoundPtr LoopSound(float seconds, float peak, SoundRecipe recipe);

/// A repeating pattern of separate notes or beeps. Whatever rings on past `seconds` is heard over the next start.
SoundPtr PatternSound(float seconds, float peak, SoundRecipe recipe);

}  // namespace corvadine::content
