/*
 * Works on waves of samples in place and wraps recipes into finished sounds. The effects of Wave
 * run at once, in the order they are chained, and that order is heard: driving a filtered wave
 * differs from filtering a driven one. The three sound makers put the recipe in a function that
 * the Sound holds, then fit the result to its length, treat its end in their own way, and set the
 * peak last, since the earlier steps change the loudness.
 */
#include "content/kit/sound_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvadine::content {
namespace {

constexpr float secondsPerSample = 1.0f / Sound::sampleRate;
constexpr float endFadeSeconds = 0.01f;
constexpr float loopOverlapSeconds = 0.1f;
/// A filter follows its frequency curve once in this many samples.
constexpr std::size_t filterUpdateSamples = 16;

/// How much of each of a state-variable filter's three outputs is heard.
struct FilterMix {
    float low = 0;
    float band = 0;
    float high = 0;
};

/// A trapezoidal state-variable filter, which stays stable however fast its frequency moves.
void Filter(std::vector<float>& samples, const SoundCurve& hz, float resonance, FilterMix mix) {
    const float damping = 1 / resonance;
    float gain = 0;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % filterUpdateSamples == 0) {
            // The frequency as cycles per sample. The tangent grows without bound towards half a
            // cycle, so the clamp stops at 0.49, and the lower limit keeps the gain above zero.
            const float cycles = hz(static_cast<float>(i) * secondsPerSample) * secondsPerSample;
            gain = std::tan(std::numbers::pi_v<float> * std::clamp(cycles, 0.0001f, 0.49f));
        }
        // Solves for the high output directly, as the three outputs depend on each other within
        // the same sample. The two states carry the filter's memory to the next one.
        const float high = (samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        // Without the damping factor the band would grow louder with resonance. With it, a tone
        // right at the filter's frequency keeps its level.
        samples[i] = mix.low * low + mix.band * damping * band + mix.high * high;
    }
}

/// Smears each echo in time without changing the colour of the sound.
void Diffuse(std::vector<float>& samples, float delaySeconds) {
    constexpr float feedback = 0.6f;
    // A ring buffer: the slot about to be overwritten holds what was stored one delay ago. The
    // delay must come to at least one sample, or there is no slot to use.
    std::vector<float> line(SampleCount(delaySeconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % line.size()];
        const float delayed = slot;
        slot = samples[i] + feedback * delayed;
        // The same factor is fed back with a plus and forward with a minus, which lets all
        // frequencies through equally loud and only shifts them in time.
        samples[i] = delayed - feedback * slot;
    }
}

/// How alike two stretches of `count` samples are, from -1 (opposite) to 1 (the same).
float Correlation(const float* a, const float* b, std::size_t count) {
    double product = 0;
    double energyA = 0;
    double energyB = 0;
    for (std::size_t i = 0; i < count; ++i) {
        product += a[i] * b[i];
        energyA += a[i] * a[i];
        energyB += b[i] * b[i];
    }
    // Silence counts as alike, which avoids a division by zero and leaves BlendOverlap with a
    // plain linear fade.
    return energyA * energyB > 0 ? static_cast<float>(product / std::sqrt(energyA * energyB)) : 1;
}

/// Fades the samples past `length` into the start. Tones add up in amplitude and noise in power, so the fade is
/// corrected by how alike the two stretches are.
void BlendOverlap(std::vector<float>& samples, std::size_t length) {
    const std::size_t overlap = samples.size() - length;
    // Opposite stretches count as unrelated. A likeness of -1 would make the loudness zero halfway
    // through the fade.
    const float likeness = std::max(0.0f, Correlation(samples.data(), samples.data() + length, overlap));
    for (std::size_t i = 0; i < overlap; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(overlap);
        const float out = 1 - in;
        // Halfway, both weights are 0.5. Equal stretches give a loudness of 1 and need no
        // correction, while unrelated ones give about 0.71, so the dip in the noise is lifted
        // again.
        const float loudness = std::sqrt(in * in + out * out + 2 * in * out * likeness);
        // The first sample becomes exactly the one that followed the end, so the jump from the
        // last sample back to the first continues the recipe's own sound.
        samples[i] = (in * samples[i] + out * samples[length + i]) / loudness;
    }
    samples.resize(length);
}

}  // namespace

Wave::Wave(float seconds) : samples(SampleCount(seconds)) {}

Wave& Wave::Add(const Wave& other, float gain, float atSeconds) {
    const std::size_t start = SampleCount(atSeconds);
    const std::size_t count = other.samples.size();
    samples.resize(std::max(samples.size(), start + count));
    for (std::size_t i = 0; i < count; ++i) samples[start + i] += gain * other.samples[i];
    return *this;
}

Wave& Wave::Shape(const SoundCurve& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(static_cast<float>(i) * secondsPerSample);
    return *this;
}

Wave& Wave::LowPass(const SoundCurve& hz, float resonance) {
    Filter(samples, hz, resonance, {.low = 1});
    return *this;
}

Wave& Wave::HighPass(const SoundCurve& hz, float resonance) {
    Filter(samples, hz, resonance, {.high = 1});
    return *this;
}

Wave& Wave::BandPass(const SoundCurve& hz, float resonance) {
    Filter(samples, hz, resonance, {.band = 1});
    return *this;
}

Wave& Wave::Drive(float amount) {
    for (float& sample : samples) sample = std::tanh(sample * amount);
    return *this;
}

Wave& Wave::Echo(float delaySeconds, float feedback) {
    const std::size_t delay = SampleCount(delaySeconds);
    // Runs forwards in place, so the sample read back already holds its own echoes. A feedback of
    // 0.5 thus gives repeats of 0.5, 0.25, 0.125 and so on.
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += feedback * samples[i - delay];
    return *this;
}

Wave& Wave::Reverb(float seconds, float wet) {
    // The delays share no common beat, or the room would ring at one note.
    constexpr float wallDelays[] = {0.0253f, 0.0297f, 0.0337f, 0.0371f, 0.0411f, 0.0437f};
    constexpr float diffusionDelays[] = {0.0126f, 0.005f, 0.0017f};
    Wave room(0);
    for (const float delay : wallDelays) {
        // Chosen so that each echo has sunk to a thousandth after `seconds`, whatever its delay: a
        // longer delay repeats less often and so must lose more each time.
        const float feedback = std::pow(0.001f, delay / seconds);
        // The root evens out the power of the echoes, which would otherwise build up as the
        // feedback nears 1. The copy leaves this wave dry for the next delay.
        room.Add(Wave(*this).Echo(delay, feedback), 0.4f * std::sqrt(1 - feedback * feedback), delay);
    }
    // Each Add has lengthened the room by its delay. Cutting it back is what lets the last Add
    // keep the wave's length.
    room.samples.resize(samples.size());
    for (const float delay : diffusionDelays) Diffuse(room.samples, delay);
    return Add(room.LowPass(4500), wet);
}

Wave& Wave::Normalise(float peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, as there is no peak to scale by.
    return loudest > 0 ? Shape(peak / loudest) : *this;
}

SoundPtr OneShotSound(float seconds, float peak, SoundRecipe recipe) {
    return std::make_shared<const Sound>(seconds, [=] {
        Wave wave = recipe(seconds);
        wave.samples.resize(SampleCount(seconds));
        // A sound of 0.5 seconds holds its level until 0.49 and then falls to zero, so that it
        // does not end in a click. One shorter than 0.02 seconds fades over its second half.
        return wave.Shape({{seconds - std::min(endFadeSeconds, seconds / 2), 1}, {seconds, 0}}).Normalise(peak).samples;
    });
}

SoundPtr LoopSound(float seconds, float peak, SoundRecipe recipe) {
    return std::make_shared<const Sound>(seconds, [=] {
        // A loop of 2 seconds asks for 2.1. Half the loop is the limit, so the stretch that is
        // blended in always fits into the loop.
        const float withOverlap = seconds + std::min(loopOverlapSeconds, seconds / 2);
        Wave wave = recipe(withOverlap);
        wave.samples.resize(SampleCount(withOverlap));
        BlendOverlap(wave.samples, SampleCount(seconds));
        return wave.Normalise(peak).samples;
    });
}

SoundPtr PatternSound(float seconds, float peak, SoundRecipe recipe) {
    return std::make_shared<const Sound>(seconds, [=] {
        const Wave played = recipe(seconds);
        Wave wave(seconds);
        // The index wraps round, so with a pattern of 2 seconds and a recipe that returns 2.3, the
        // last 0.3 are added onto the start.
        for (std::size_t i = 0; i < played.samples.size(); ++i)
            wave.samples[i % wave.samples.size()] += played.samples[i];
        return wave.Normalise(peak).samples;
    });
}

}  // namespace corvadine::content
