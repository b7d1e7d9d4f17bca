/*
 * Checks the sound-building kit on its samples alone, with no engine running. One test compares a
 * tone's level before and after each filter; the other looks at the two ends and the peak of
 * finished loops.
 */
#include "content/kit/sound_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace corvadine::content {
namespace {

float Loudness(const Wave& wave) {
    float sum = 0;
    for (const float sample : wave.samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<float>(wave.samples.size()));
}

TEST(SoundBuilder, FiltersKeepTheirBandAndDropTheRest) {
    const auto share = [](float hz, Wave& (Wave::*filter)(const SoundCurve&, float)) {
        Wave tone = SineWave(0.5f, hz);
        // Has to be read first, because the filter works on the tone in place and returns the same
        // wave.
        const float before = Loudness(tone);
        return Loudness((tone.*filter)(1000, 0.7f)) / before;
    };
    EXPECT_NEAR(share(100, &Wave::LowPass), 1, 0.05f);
    EXPECT_LT(share(10000, &Wave::LowPass), 0.02f);
    EXPECT_LT(share(100, &Wave::HighPass), 0.02f);
    EXPECT_NEAR(share(10000, &Wave::HighPass), 1, 0.05f);
    EXPECT_NEAR(share(1000, &Wave::BandPass), 1, 0.05f);
    // A band-pass is gentler than the others: a decade from its centre, at a Q of 0.7, about 0.14
    // of the tone remains, against about 0.01 for a second-order low-pass or high-pass. Hence the
    // wider limit.
    EXPECT_LT(share(100, &Wave::BandPass), 0.2f);
}

TEST(SoundBuilder, ALoopHasNoClickAtItsSeamEvenWhenItsToneDoesNotFit) {
    // After 1 s this tone is a quarter of a cycle past a whole number, so simply cutting it there
    // would jump from near its peak to zero. The late note starts at 0.9 s and rings on across the
    // seam.
    const SoundRecipe hum = [](float length) { return SineWave(length, 100.25f); };
    const SoundRecipe lateNote = [](float length) { return Wave(length).Add(Chime(0.8f, {100.25f}), 1, 0.9f); };
    for (const SoundPtr& sound : {LoopSound(1, 0.5f, hum), PatternSound(1, 0.5f, lateNote)}) {
        const std::span<const std::int16_t> samples = sound->Samples();
        ASSERT_EQ(samples.size(), SampleCount(1));
        EXPECT_LT(std::abs(samples.front() - samples.back()), 300);
        // Half of the 16-bit maximum 32767 is 16383. The larger of the positive and negative peaks
        // is taken, since either may be the one that sets the level.
        EXPECT_NEAR(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), 16383, 2);
    }
}

}  // namespace
}  // namespace corvadine::content
