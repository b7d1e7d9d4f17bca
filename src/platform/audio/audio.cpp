/*
 * Keeps a list of voices on the game's clock and lends the device's channels to the loudest.
 * Sources add and end voices; Update then drops those whose source is gone, moves the playheads,
 * drops those that have run out, and shares the channels. Without a device only the sharing is
 * skipped, so voices still end on time. A channel is given back before its voice leaves the list.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_device.h"

namespace corvadine {
namespace {

/// A voice below this gain is not worth a channel.
constexpr float audibleGain = 0.001f;
constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 10;

// The playhead and the device both use this clamped pitch, so they keep the same pace, and the
// playhead always moves forwards.
float PitchOf(const AudioSource& source) {
    return Clamp(source.pitch, lowestPitch, highestPitch);
}

// A null device stands for silence, whether it was asked for or no device could be opened. Only
// the second is logged.
std::unique_ptr<AudioDevice> OpenDevice(SoundOutput output) {
    if (output == SoundOutput::None) return nullptr;
    auto device = output == SoundOutput::Speakers ? AudioDevice::OpenSpeakers() : AudioDevice::OpenLoopback();
    if (!device) LogWarning("there is no sound device, so the game is silent");
    return device;
}

}  // namespace

struct Audio::Voice {
    Ref<AudioSource> source;
    SoundPtr sound;
    /// Seconds into the sound.
    float playhead = 0;
    /// None for the source's own clip.
    std::optional<float> oneShotVolume;
    /// It has not yet been through an update, so no time has passed for it.
    bool fresh = true;
    AudioDevice::Mix mix;
    std::optional<AudioDevice::Channel> channel;

    bool Loops() const { return !oneShotVolume && source->loop; }
};

Audio::Audio(SoundOutput output) : device(OpenDevice(output)) {}

// Defined here because the header only declares Voice and AudioDevice, and destroying them needs
// their full types.
Audio::~Audio() = default;

void Audio::Update(float frameSeconds) {
    // Must come first, since the loop below reads through each voice's source.
    EndVoices([](const Voice& voice) { return !voice.source; });
    for (Voice& voice : voices) {
        // A new voice is first mixed exactly where it was asked to start. Later, a frame of 0.02 s
        // at pitch 2 moves it on by 0.04 s.
        if (!std::exchange(voice.fresh, false)) voice.playhead += frameSeconds * PitchOf(*voice.source);
        if (voice.Loops()) voice.playhead = Repeat(voice.playhead, voice.sound->Length());
    }
    EndVoices([](const Voice& voice) { return voice.playhead >= voice.sound->Length(); });
    if (device) ShareChannels();
}

std::vector<float> Audio::Render(float seconds) {
    return device ? device->Render(seconds) : std::vector<float>();
}

void Audio::Begin(AudioSource& source, SoundPtr sound, float fromSeconds, std::optional<float> oneShotVolume) {
    if (!sound || !source.IsLive()) return;
    voices.push_back(
        {.source = source, .sound = std::move(sound), .playhead = fromSeconds, .oneShotVolume = oneShotVolume});
}

void Audio::EndClip(const AudioSource& source) {
    EndVoices([&](const Voice& voice) { return voice.source == &source && !voice.oneShotVolume; });
}

void Audio::EndAll(const AudioSource& source) {
    EndVoices([&](const Voice& voice) { return voice.source == &source; });
}

bool Audio::HasVoice(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

// The condition is asked twice for a voice, first to free its channel and then to erase it, so it
// must give the same answer both times.
template <typename Condition>
void Audio::EndVoices(Condition condition) {
    for (Voice& voice : voices) {
        if (condition(voice)) ReleaseChannel(voice);
    }
    std::erase_if(voices, condition);
}

void Audio::ShareChannels() {
    for (Voice& voice : voices) Mix(voice);
    // Loudest first, so the audible voices form the front of the list. The order of `voices` means
    // nothing elsewhere.
    std::ranges::sort(voices, std::greater(), [](const Voice& voice) { return voice.mix.gain; });
    const auto audibleEnd =
        std::ranges::find_if(voices, [](const Voice& voice) { return voice.mix.gain < audibleGain; });
    const auto heardEnd =
        voices.begin() + std::min<std::ptrdiff_t>(audibleEnd - voices.begin(), AudioDevice::channelCount);

    // Released before any voice starts, so that the channels freed here can be taken in the same
    // frame.
    for (Voice& voice : std::span(heardEnd, voices.end())) ReleaseChannel(voice);
    for (Voice& voice : std::span(voices.begin(), heardEnd)) {
        if (voice.channel) {
            device->Adjust(*voice.channel, voice.mix);
        } else if (voice.sound->IsReady()) {
            // Starting at the playhead lets a voice that was unheard come back where it would have
            // been by now. A sound that is still being made is asked for again at the next update.
            voice.channel = device->Start(voice.sound, voice.playhead, voice.mix);
        }
    }
}

void Audio::Mix(Voice& voice) const {
    const AudioSource& source = *voice.source;
    const float blend = Clamp01(source.spatialBlend);
    float attenuation = 0;
    Vec3 direction;
    // Without a listener the attenuation stays 0, so a source with a blend of 0.25 keeps 0.75 of
    // its volume and a fully positional one is silent.
    if (blend > 0 && !listeners.empty()) {
        const Vec3 offset = listeners.back()->transform().WorldPose().ToLocal(source.position());
        attenuation = source.Attenuation(Length(offset));
        // A source that passes through the listener's head must not jump from one ear to the other.
        direction = ClampLength(offset, 1) * blend;
    }
    const float volume = source.mute ? 0 : Clamp01(source.volume) * voice.oneShotVolume.value_or(1);
    // A volume of 0.5, an attenuation of 0.2 and a blend of 0.5 give 0.5 * 0.6 = 0.3 at full
    // master volume.
    const float gain = volume * Lerp(1, attenuation, blend) * Clamp01(masterVolume);
    // A NaN would also upset the sort by gain, which needs values that can be ordered.
    voice.mix = {.gain = std::isfinite(gain) ? gain : 0,
                 .pitch = PitchOf(source),
                 .loop = voice.Loops(),
                 .direction = direction};
}

void Audio::ReleaseChannel(Voice& voice) {
    if (voice.channel) device->Release(*voice.channel);
    voice.channel.reset();
}

}  // namespace corvadine
