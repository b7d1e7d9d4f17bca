/*
 * Generates the raw waves that recipes start from. The pitched ones share Oscillate, which walks
 * through the cycle and leaves only the shape of one cycle to each caller. The noises draw from a
 * generator seeded on each call, so the same arguments give the same samples.
 */
#include <cmath>
#include <numbers>
#include <random>

#include "content/kit/sound_builder.h"

namespace corvadine::content {
namespace {

constexpr float secondsPerSample = 1.0f / Sound::sampleRate;

/// Runs `shape(phase, phasePerSample)` through its cycle, with the phase in 0..1.
template <typename Shape>
Wave Oscillate(float seconds, const SoundCurve& hz, Shape shape) {
    Wave wave(seconds);
    // Adding up steps keeps the wave unbroken while the pitch moves, where multiplying the time by
    // the present frequency would make it jump. The sum is a double so that rounding does not pull
    // long tones off pitch.
    double phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const float step = hz(static_cast<float>(i) * secondsPerSample) * secondsPerSample;
        wave.samples[i] = shape(static_cast<float>(phase), step);
        phase += step;
        phase -= std::floor(phase);
    }
    return wave;
}

/// A ramp whose jump is rounded over two samples, as a sharp one would fold back into the audible range as whistles.
float SmoothRamp(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // The step is the share of a cycle that one sample covers. Right at the jump both corrections
    // bring the ramp to 0, halfway between its ends at 1 and -1.
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (1 - phase < step) return ramp - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return ramp;
}

/// In 0..1. The standard distributions differ between libraries, and a sound should not.
float Uniform(std::mt19937& random) {
    return static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
}

}  // namespace

Wave SineWave(float seconds, const SoundCurve& hz) {
    return Oscillate(seconds, hz, [](float phase, float) { return std::sin(2 * std::numbers::pi_v<float> * phase); });
}

Wave TriangleWave(float seconds, const SoundCurve& hz) {
    // The shift by a quarter makes it start at 0 and rise, like the sine: phase 0.25 gives 1 and
    // phase 0.75 gives -1.
    return Oscillate(seconds, hz,
                     [](float phase, float) { return 1 - 4 * std::abs(std::fmod(phase + 0.25f, 1.0f) - 0.5f); });
}

Wave SawWave(float seconds, const SoundCurve& hz) {
    return Oscillate(seconds, hz, SmoothRamp);
}

Wave SquareWave(float seconds, const SoundCurve& hz, float width) {
    return Oscillate(seconds, hz, [width](float phase, float step) {
        // The difference of two shifted ramps is flat between their jumps, and both jumps come out
        // rounded. It averages zero at any width: 0.5 gives 1 and -1, while 0.1 gives 1.8 for a
        // tenth of the cycle and -0.2 for the rest.
        return SmoothRamp(std::fmod(phase + 1 - width, 1.0f), step) - SmoothRamp(phase, step);
    });
}

Wave WhiteNoise(float seconds, unsigned seed) {
    Wave wave(seconds);
    std::mt19937 random(seed);
    for (float& sample : wave.samples) sample = 2 * Uniform(random) - 1;
    return wave;
}

Wave Crackle(float seconds, const SoundCurve& clicksPerSecond, unsigned seed) {
    Wave wave(seconds);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The chances over one second of samples add up to the rate, so a rate of 50 gives about
        // 50 clicks.
        const float chance = clicksPerSecond(static_cast<float>(i) * secondsPerSample) * secondsPerSample;
        if (Uniform(random) < chance) wave.samples[i] = 2 * Uniform(random) - 1;
    }
    return wave;
}

Wave Chime(float seconds, std::initializer_list<float> partialsHz) {
    Wave wave(seconds);
    float share = 1;
    for (const float hz : partialsHz) {
        // The partials get 1, 0.7, 0.49 and so on as both length and loudness. None is longer than
        // the wave, so Add does not make it grow.
        wave.Add(SineWave(seconds * share, hz).Shape(Strike(seconds * share)), share);
        share *= 0.7f;
    }
    return wave.Normalise();
}

}  // namespace corvadine::content
