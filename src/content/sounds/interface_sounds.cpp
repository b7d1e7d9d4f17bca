/*
 * Builds the interface's one-shot effects and job fanfares from noise, plain waves and the band's
 * instruments. Every public function hands a length, a level and a recipe to OneShotSound and
 * keeps the result in a local static, so the first call makes it and later calls share it. The
 * recipes shape their voices first, then mix them in at times in seconds, with any reverb last.
 */
#include "content/sounds/interface_sounds.h"

#include "content/sounds/instruments.h"

namespace corvadine::content {
namespace {

using namespace instrument;

struct Note {
    float atSeconds;
    float key;
    float seconds;
};

// Notes may overlap, and those with the same start form a chord. The list need not be in order of
// time, since each note is mixed in at its own start.
void Play(Wave& wave, Wave (*instrument)(float, float), float gain, std::initializer_list<Note> notes) {
    for (const Note& note : notes) wave.Add(instrument(note.key, note.seconds), gain, note.atSeconds);
}

}  // namespace

SoundPtr TapSound() {
    static const SoundPtr sound = OneShotSound(0.06f, level::faint, [](float length) {
        const Wave click = WhiteNoise(length).BandPass(3200).Shape(Strike(0.012f));
        return SineWave(length, Glide(980, 620, 0.03f)).Shape(Strike(length)).Add(click, 0.5f);
    });
    return sound;
}

SoundPtr DeathSound() {
    static const SoundPtr sound = OneShotSound(4.5f, level::loud, [](float length) {
        Wave wave = WhiteNoise(length).LowPass(Glide(1800, 60, 1.2f)).Shape(Strike(2.5f, 0.01f));
        // The keys D, A and F make a D minor chord. Each voice slides down three semitones over
        // the whole sound, so 38, 45 and 53 end on 35, 42 and 50 and the chord keeps its shape.
        for (const float key : {38.0f, 45.0f, 53.0f}) {
            const Wave tone = SawWave(length, Glide(NoteHz(key), NoteHz(key - 3), length))
                                  .LowPass(Glide(1400, 120, 3))
                                  .Shape({{0, 0}, {0.04f, 1}, {1.5f, 0.6f}, {4, 0}});
            wave.Add(tone, 0.25f);
        }
        const Wave beat = SineWave(0.3f, Glide(85, 45, 0.1f)).Shape(Strike(0.3f, 0.008f));
        float strength = 1;
        // The gaps widen from 1 to 1.3 seconds while the strength drops from 1 to 0.65 and then
        // 0.42. The second thump of each pair follows 0.24 seconds later at 0.7 of its strength.
        for (const float at : {0.0f, 1.0f, 2.3f}) {
            wave.Add(beat, strength, at).Add(beat, 0.7f * strength, at + 0.24f);
            strength *= 0.65f;
        }
        return wave.Reverb(1.8f, 0.35f);
    });
    return sound;
}

SoundPtr CopsJobCompleteSound() {
    static const SoundPtr sound = OneShotSound(4.2f, level::normal, [](float length) {
        Wave wave(length);
        Play(wave, Brass, 0.5f,
             {{0, 67, 0.1f},
              {0.17f, 67, 0.1f},
              {0.34f, 67, 0.1f},
              {0.5f, 72, 0.42f},
              {1, 74, 0.2f},
              {1.25f, 77, 0.2f},
              {1.5f, 79, 1.4f}});
        // The harmony under the tune: C major at 0.5, B flat major at 1 and C major again at 1.5,
        // over the matching roots in the bass.
        Play(wave, Brass, 0.3f,
             {{0.5f, 64, 0.42f},
              {0.5f, 60, 0.42f},
              {1, 65, 0.42f},
              {1, 70, 0.42f},
              {1.5f, 72, 1.4f},
              {1.5f, 67, 1.4f},
              {1.5f, 64, 1.4f}});
        Play(wave, Bass, 0.6f, {{0.5f, 36, 0.45f}, {1, 34, 0.45f}, {1.5f, 36, 1.5f}});
        for (const float at : {0.0f, 0.17f, 0.34f, 1.0f, 1.25f, 1.375f}) wave.Add(Snare(), 0.35f, at);
        return wave.Add(Kick(), 0.7f, 0.5f).Add(Kick(), 0.7f, 1.5f).Add(Cymbal(), 0.3f, 1.5f).Reverb(1.4f, 0.3f);
    });
    return sound;
}

SoundPtr RobbersJobCompleteSound() {
    static const SoundPtr sound = OneShotSound(4.2f, level::normal, [](float length) {
        Wave wave(length);
        Play(wave, Bass, 0.8f,
             {{0, 38, 0.2f},
              {0.3f, 41, 0.13f},
              {0.45f, 43, 0.13f},
              {0.6f, 44, 0.13f},
              {0.75f, 45, 0.25f},
              {1.2f, 36, 0.2f},
              {1.5f, 38, 1.3f}});
        // Doubles the bass line's rhythm. The first five notes lie three octaves above it, as 74
        // over 38, and the last two lie four above, as 86 over 38.
        Play(wave, Vibraphone, 0.35f,
             {{0, 74, 0.2f},
              {0.3f, 77, 0.1f},
              {0.45f, 79, 0.1f},
              {0.6f, 80, 0.1f},
              {0.75f, 81, 0.3f},
              {1.2f, 84, 0.2f},
              {1.5f, 86, 1.3f}});
        Play(wave, Brass, 0.25f,
             {{1.2f, 60, 0.12f},
              {1.2f, 64, 0.12f},
              {1.2f, 67, 0.12f},
              {1.5f, 62, 1.1f},
              {1.5f, 65, 1.1f},
              {1.5f, 71, 1.1f},
              {1.5f, 76, 1.1f}});
        for (const float at : {0.0f, 0.75f, 1.5f}) wave.Add(Kick(), 0.7f, at);
        wave.Add(Snare(), 0.4f, 0.6f).Add(Snare(), 0.4f, 1.2f).Add(Cymbal(), 0.25f, 1.5f);
        const Wave coins = Crackle(1.2f, Glide(90, 6, 1.2f)).BandPass(5200, 60).Normalise();
        return wave.Add(Chime(1.4f, {2349, 3520, 5870}), 0.35f, 2.1f).Add(coins, 0.25f, 2.1f).Reverb(1.3f, 0.28f);
    });
    return sound;
}

SoundPtr BlindSound() {
    static const SoundPtr sound = OneShotSound(6, level::quiet, [](float length) {
        const Wave rush = WhiteNoise(length).LowPass(Glide(900, 120, 2)).Shape(Strike(length));
        // Two tones 7 Hz apart beat against each other seven times a second. The envelope is
        // applied before the rush is added, because the rush has already been shaped by its own.
        return SineWave(length, 3150)
            .Add(SineWave(length, 3157), 0.35f)
            .Shape({{0, 0}, {0.05f, 0.3f}, {2.5f, 0.2f}, {length, 0}})
            .Add(rush, 2);
    });
    return sound;
}

}  // namespace corvadine::content
