#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_output.h"
#include "platform/base/service.h"

namespace corvadine {

class AudioDevice;

/// The mixer. Every playing sound is a voice that runs on the game's clock; the loudest voices are lent the device's
/// channels, and the others play on unheard until they are near enough again.
class Audio final : public Service<Audio> {
public:
    explicit Audio(SoundOutput output);
    ~Audio();

    /// Scales everything that is heard, within 0..1.
    static float MasterVolume() { return Current().masterVolume; }
    static void SetMasterVolume(float volume) { Current().masterVolume = volume; }

    /// Runs once a frame, after everything has moved.
    void Update(float frameSeconds);

    /// The next interleaved left and right samples of a loopback output.
    std::vector<float> Render(float seconds);

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Voice;

    void Begin(AudioSource& source, SoundPtr sound, float fromSeconds, std::optional<float> oneShotVolume);
    void EndClip(const AudioSource& source);
    void EndAll(const AudioSource& source);
    bool HasVoice(const AudioSource& source) const;

    template <typename Condition>
    void EndVoices(Condition condition);
    void ShareChannels();
    void Mix(Voice& voice) const;
    void ReleaseChannel(Voice& voice);

    std::unique_ptr<AudioDevice> device;
    float masterVolume = 1;
    std::vector<Voice> voices;
    std::vector<Ref<AudioListener>> listeners;
};

}  // namespace corvadine
