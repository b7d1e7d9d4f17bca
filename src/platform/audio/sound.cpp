/*
 * Makes a clip's samples once, on first demand, and keeps them in a shared future. Whichever of
 * IsReady and Samples comes first settles which thread does the work.
 */
#include "platform/audio/sound.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace corvadine {
namespace {

/// A clip up to this long is made within a frame, so it is heard from its first sample.
constexpr float quickClipSeconds = 1.5f;

std::vector<std::int16_t> Quantise(const std::vector<float>& wave, std::size_t count) {
    // A wave that is too short ends in silence and one too long is cut. There is always at least
    // one sample.
    std::vector<std::int16_t> result(std::max<std::size_t>(count, 1));
    for (std::size_t i = 0; i < std::min(count, wave.size()); ++i) {
        const float sample = std::isfinite(wave[i]) ? std::clamp(wave[i], -1.0f, 1.0f) : 0.0f;
        result[i] = static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max());
    }
    return result;
}

}  // namespace

Sound::Sound(float seconds, Synthesis synthesis) : length(seconds), synthesis(std::move(synthesis)) {}

bool Sound::IsReady() const {
    Begin(length <= quickClipSeconds ? std::launch::deferred : std::launch::async);
    // A deferred clip reports `deferred`, not `timeout`, so it counts as ready although Samples
    // has yet to make it.
    return samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

std::span<const std::int16_t> Sound::Samples() const {
    Begin(std::launch::deferred);
    return samples.get();
}

void Sound::Begin(std::launch policy) const {
    if (!samples.valid()) samples = std::async(policy, [this] { return Quantise(synthesis(), SampleCount(length)); });
}

}  // namespace corvadine
