#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/math/vec3.h"

namespace corvadine {

/// The OpenAL device, as a fixed number of channels that each play one clip. Private to this module.
class AudioDevice {
public:
    using Channel = ALuint;

    static constexpr int channelCount = 48;

    /// How a channel is heard.
    struct Mix {
        float gain = 0;
        float pitch = 1;
        bool loop = false;
        /// In the listener's frame. Length 1 is a point to be pointed at, and length 0 is all around.
        Vec3 direction;
    };

    /// Each gives nothing when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Plays a clip from `offsetSeconds` on a free channel, if there is one.
    std::optional<Channel> Start(const SoundPtr& sound, float offsetSeconds, const Mix& mix);
    void Adjust(Channel channel, const Mix& mix);
    void Release(Channel channel);

    /// The next interleaved stereo samples of a loopback device.
    std::vector<float> Render(float seconds);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context);

    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes);
    ALuint BufferOf(const SoundPtr& sound);

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Channel> channels;
    std::vector<Channel> freeChannels;
    std::unordered_map<SoundPtr, ALuint> buffers;
};

}  // namespace corvadine
