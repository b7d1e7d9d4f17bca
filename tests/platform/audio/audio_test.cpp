/*
 * Checks playback against the game clock and, by rendering into memory, what a listener would
 * hear. The Silence tests look at playing state alone, with one child process for a device that
 * cannot open. The Hearing fixture selects loopback output before the engine starts, places a
 * listener at the origin, and measures each ear's level through Listen. Hum adds a looping
 * positional source, which the tests then move or alter between measurements.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "content/kit/sound_builder.h"
#include "platform/services/shell.h"
#include "support/engine/engine_test.h"

namespace corvadine {
namespace {

SoundPtr Tone(float seconds) {
    return content::LoopSound(seconds, 0.5f, [](float length) { return content::SineWave(length, 440); });
}

using Silence = EngineTest;

TEST_F(Silence, PlayingFollowsTheGameClockAndMakesNoSamples) {
    bool synthesised = false;
    auto& source = NewObject("Radio").Add<AudioSource>();
    // The lambda notes whether anyone asks for samples. The declared length of 2 s is enough to
    // time playback, and at pitch 2 it lasts 1 s: still playing at 0.9 s, over at 1.1 s.
    source.clip = std::make_shared<Sound>(2.f, [&] { return synthesised = true, std::vector<float>(); });
    source.pitch = 2;
    RunFrames();

    source.Play();
    RunFor(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.playWhenEnabled = true;
    source.object().SetActive(false);
    // Play on an inactive object has no lasting effect; it is playWhenEnabled that starts the
    // source on reactivation, and loop that keeps it going past its 1 s.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.object().SetActive(true);
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(synthesised);
}

TEST_F(Silence, ADeviceThatFailsToOpenCostsOneWarningAndTheGameRunsOn) {
    const auto playWithoutADevice = [this] {
        // Set before the engine starts, because OpenAL reads it when it picks a driver.
        setenv("ALSOFT_DRIVERS", "none", true);
        options.sound = SoundOutput::Speakers;
        StartEngine();
        auto& source = NewObject("Radio").Add<AudioListener>().object().Add<AudioSource>();
        source.clip = Tone(1);
        source.Play();
        RunFor(0.9f);
        EXPECT_TRUE(source.IsPlaying());
        RunFor(0.2f);
        EXPECT_FALSE(source.IsPlaying());
        // Exactly one warning may have been collected, even after a whole sound has been played.
        EXPECT_THAT(warnings, ::testing::ElementsAre(::testing::HasSubstr("no sound device")));
        StopEngine();
        // _Exit runs no destructors, so the data directory is removed by hand first. The exit code
        // carries the result to the parent: 0 if no expectation failed in this process, 1
        // otherwise.
        std::filesystem::remove_all(options.dataDir);
        std::_Exit(HasFailure());
    };
    // OpenAL chooses its driver once for the life of a process, so this needs a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playWithoutADevice(), ::testing::ExitedWithCode(0), "");
}

class Hearing : public EngineTest {
protected:
    struct Loudness {
        float left = 0;
        float right = 0;

        float Total() const { return std::hypot(left, right); }
    };

    Hearing() { options.sound = SoundOutput::Loopback; }

    void SetUp() override {
        EngineTest::SetUp();
        ears = NewObject("Ears").Add<AudioListener>();
    }

    AudioSource& Hum(Vec3 position) {
        // Full volume up to 2 m and silence beyond 100 m; the expected shares in the distance test
        // follow from these two numbers.
        auto& source = NewObject("Hum", position).Add<AudioSource>().Positional(2, 100);
        source.clip = tone;
        source.loop = true;
        RunFrames();
        source.Play();
        return source;
    }

    /// The root mean square in each ear, once changes of gain have settled.
    static Loudness Measure(const std::vector<float>& samples) {
        // Samples are interleaved, left then right, so the count must be even and not zero. For
        // {1, 0, 1, 0} there are 2 frames, giving sqrt(2 / 2) = 1 on the left and 0 on the right.
        Loudness sum;
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            sum.left += Square(samples[i]);
            sum.right += Square(samples[i + 1]);
        }
        const auto frames = static_cast<float>(samples.size()) / 2;
        return {std::sqrt(sum.left / frames), std::sqrt(sum.right / frames)};
    }

    Loudness Listen() {
        RunFrames();
        // The frames above carry new positions and settings to the mixer, and this first 0.1 s is
        // thrown away while gains glide. The measured 0.1 s holds 44 whole cycles of the 440 Hz
        // tone, so the phase at which it starts does not matter.
        Audio::Current().Render(0.1f);
        return Measure(Audio::Current().Render(0.1f));
    }

    SoundPtr tone = Tone(1);
    Ref<AudioListener> ears;
};

TEST_F(Hearing, SoundFadesWithDistance) {
    using enum AudioSource::RollOff;
    AudioSource& hum = Hum({0, 0, 2});
    const float full = Listen().Total();
    ASSERT_GT(full, 0.1f);

    // Logarithmic gain is 2 / metres: 0.5 at 4 m and 0.1 at 20 m. Linear gain at 51 m is (100 -
    // 51) / (100 - 2) = 0.5. Both are 0 at 101 m, past the maximum.
    const struct {
        AudioSource::RollOff rollOff;
        float metres, share;
    } cases[] = {
        {Logarithmic, 4, 0.5f}, {Logarithmic, 20, 0.1f}, {Logarithmic, 101, 0}, {Linear, 51, 0.5f}, {Linear, 101, 0}};
    for (const auto& [rollOff, metres, share] : cases) {
        hum.rollOff = rollOff;
        hum.transform().SetPosition({0, 0, metres});
        EXPECT_NEAR(Listen().Total() / full, share, 0.01f) << metres << " m";
    }
}

TEST_F(Hearing, SoundComesFromItsSideAndFlatSoundNeedsNoListener) {
    AudioSource& hum = Hum({2, 0, 0});
    Loudness heard = Listen();
    EXPECT_GT(heard.right, 3 * heard.left);
    // Turning the listener round swaps the ears while the source stays put, so the side depends on
    // the listener's rotation and not on world x.
    ears->transform().SetRotation(Quat::Yaw(180));
    heard = Listen();
    EXPECT_GT(heard.left, 3 * heard.right);

    Destroy(ears->object());
    RunFrames();
    EXPECT_LT(Listen().Total(), 1e-4f);
    hum.spatialBlend = 0;
    heard = Listen();
    EXPECT_GT(heard.left, 0.1f);
    EXPECT_NEAR(heard.left, heard.right, 0.01f);

    Audio::SetMasterVolume(0.4f);
    EXPECT_NEAR(Listen().Total(), 0.4f * heard.Total(), 0.01f);
    hum.mute = true;
    // Muting silences the output but does not stop the playing clock, as the next line shows.
    EXPECT_LT(Listen().Total(), 1e-4f);
    EXPECT_TRUE(hum.IsPlaying());
}

TEST_F(Hearing, ANearSoundTakesAChannelFromACrowdOfFarOnes) {
    // The crowd is quiet, far off and on the left, so the right ear is nearly empty before the
    // near source starts. That source comes last, when the others are already playing, and must
    // still be heard.
    for (int i = 0; i < 80; ++i) Hum({-90, 0, 0}).volume = 0.2f;
    const float before = Listen().right;
    Hum({2, 0, 0});
    EXPECT_GT(Listen().right, before + 0.1f);
}

}  // namespace
}  // namespace corvadine
