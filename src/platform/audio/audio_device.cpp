/*
 * Plays sounds through one OpenAL context with a fixed pool of sources, the channels. Start takes
 * a channel from the free list, Adjust changes how it is heard, and Release puts it back. Each
 * sound is uploaded once and its buffer kept until the device closes. The define must precede
 * alext.h, which then declares the extension functions called here.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/audio/audio_device.h"

#include <AL/alext.h>

namespace corvadine {

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Render relies on this format: two floats a frame at the rate of the sounds. The list is made
    // of pairs and ends with 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Sound::sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

// Takes over the device, and closes it when no context can be made.
std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context)
    : device(device), context(context), channels(channelCount) {
    // The `al` calls act on the current context, so this precedes them all.
    alcMakeContextCurrent(context);
    // Distance is already in each channel's gain, so OpenAL only pans.
    alDistanceModel(AL_NONE);
    alGenSources(channelCount, channels.data());
    freeChannels = channels;
}

AudioDevice::~AudioDevice() {
    // Sources go first, as OpenAL refuses to delete a buffer that a source still holds. The
    // context then has to go before its device can close.
    alDeleteSources(channelCount, channels.data());
    for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::optional<AudioDevice::Channel> AudioDevice::Start(const SoundPtr& sound, float offsetSeconds, const Mix& mix) {
    if (freeChannels.empty()) return std::nullopt;
    const Channel channel = freeChannels.back();
    freeChannels.pop_back();
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    // Set before playing, the offset takes effect when the channel starts.
    alSourcef(channel, AL_SEC_OFFSET, offsetSeconds);
    Adjust(channel, mix);
    alSourcePlay(channel);
    return channel;
}

// The listener is never moved from the origin, so a direction can serve as a position.
void AudioDevice::Adjust(Channel channel, const Mix& mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener looks down -z, and hears a source from all around as far as it is inside its radius.
    alSource3f(channel, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    // A direction of length 1 gives radius 0, a point; length 0.25 gives radius 0.75, which
    // surrounds the listener.
    alSourcef(channel, AL_SOURCE_RADIUS, std::max(0.0f, 1 - Length(mix.direction)));
}

void AudioDevice::Release(Channel channel) {
    // A playing source cannot change its buffer, so it is stopped first. The caller must forget
    // the channel, which the next Start may hand out again.
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, 0);
    freeChannels.push_back(channel);
}

std::vector<float> AudioDevice::Render(float seconds) {
    const std::size_t frames = SampleCount(seconds);
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

ALuint AudioDevice::BufferOf(const SoundPtr& sound) {
    // A new entry starts as 0, which OpenAL never gives to a generated buffer, so 0 means not yet
    // uploaded. The key shares ownership of the sound and keeps it alive as long as its buffer.
    ALuint& buffer = buffers[sound];
    if (buffer == 0) {
        const std::span<const std::int16_t> samples = sound->Samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     Sound::sampleRate);
    }
    return buffer;
}

}  // namespace corvadine
