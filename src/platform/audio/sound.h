#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

namespace corvadine {

/// An immutable mono clip. Its length is known at once, but its samples are made only when somebody is about to hear
/// them, so a game without a sound device never pays for them.
class Sound {
public:
    static constexpr int sampleRate = 44100;

    /// Makes the samples, in -1..1. It may run on a worker thread.
    using Synthesis = std::function<std::vector<float>()>;

    Sound(float seconds, Synthesis synthesis);

    /// Seconds at pitch 1.
    float Length() const { return length; }

    /// Whether `Samples` would return without a noticeable wait. The first call sets a worker to a long clip.
    bool IsReady() const;

    /// The 16-bit samples, made now if need be.
    std::span<const std::int16_t> Samples() const;

private:
    void Begin(std::launch policy) const;

    float length;
    Synthesis synthesis;
    mutable std::shared_future<std::vector<std::int16_t>> samples;
};

using SoundPtr = std::shared_ptr<const Sound>;

/// The number of samples that last `seconds`.
constexpr std::size_t SampleCount(float seconds) {
    return seconds > 0 ? static_cast<std::size_t>(static_cast<double>(seconds) * Sound::sampleRate + 0.5) : 0;
}

}  // namespace corvadine
