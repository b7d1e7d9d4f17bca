/*
 * Renders the looping menu tune from tables of notes written in sixteenth steps. TimeOf and
 * SecondsOf turn steps into seconds, and the drums, bass, chords and melodies all start their
 * notes through TimeOf, which keeps them in the same swing. MenuMusic mixes the parts inside the
 * recipe it gives to PatternSound and keeps one shared result.
 */
#include "content/sounds/menu_music.h"

#include <array>
#include <span>
#include <string_view>

#include "content/sounds/instruments.h"

namespace corvadine::content {
namespace {

using namespace instrument;

// A step lasts 60 / 104 / 4, about 0.144 seconds, and the sixteen bars about 36.9. The tail, the
// reverb and the hi-hat lengths are set in seconds and do not follow the tempo.
constexpr float beatsPerMinute = 104;
/// The tune is written in sixteenth notes.
constexpr float stepSeconds = 60 / beatsPerMinute / 4;
constexpr int stepsPerBar = 16;
constexpr int barsPerVerse = 8;
constexpr int bars = 2 * barsPerVerse;
/// The share of a step by which every second one is late.
constexpr float swing = 0.16f;
constexpr float tailSeconds = 2.5f;

struct Chord {
    float root;
    std::array<float, 4> keys;
};

// The four keys leave out the root, which the bass plays. All the chords stay between 53 and 65,
// so the piano moves little from one to the next.
constexpr Chord dMinor9{38, {53, 57, 60, 64}};
constexpr Chord gMinor9{31, {53, 57, 58, 62}};
constexpr Chord bFlat9{34, {56, 60, 62, 65}};
constexpr Chord aAltered{33, {55, 58, 61, 65}};
constexpr std::array<Chord, barsPerVerse> verse{dMinor9, dMinor9, gMinor9, gMinor9, dMinor9, dMinor9, bFlat9, aAltered};

// Steps count from the start of the riff or theme. The key is a MIDI number in the two themes but
// an offset from the chord's root in the bass riff.
struct Note {
    int step;
    float key;
    int steps;
};

/// Two bars, in semitones above the chord's root.
constexpr Note bassRiff[] = {{0, 0, 3},  {3, 0, 1},   {6, 12, 1}, {8, 10, 2}, {10, 7, 2},  {13, 5, 1}, {14, 7, 2},
                             {16, 0, 3}, {19, 12, 1}, {22, 0, 2}, {26, 7, 1}, {28, 10, 2}, {30, 12, 1}};

constexpr Note vibraphoneTheme[] = {{4, 69, 2},   {6, 72, 2},   {8, 74, 5},   {14, 77, 2},  {16, 76, 3}, {19, 72, 3},
                                    {22, 69, 8},  {36, 70, 2},  {38, 74, 2},  {40, 77, 5},  {46, 79, 2}, {48, 81, 3},
                                    {51, 77, 3},  {54, 74, 8},  {68, 69, 2},  {70, 72, 2},  {72, 74, 4}, {76, 77, 2},
                                    {78, 80, 1},  {79, 81, 5},  {86, 79, 2},  {88, 77, 2},  {90, 74, 4}, {96, 80, 6},
                                    {102, 77, 2}, {104, 74, 6}, {112, 77, 4}, {116, 76, 4}, {120, 73, 6}};

constexpr Note brassTheme[] = {{0, 74, 2},   {3, 74, 1},   {6, 72, 2},  {8, 74, 4},  {26, 69, 1},  {28, 72, 2},
                               {30, 73, 1},  {32, 74, 2},  {35, 74, 1}, {38, 77, 2}, {40, 79, 4},  {58, 77, 1},
                               {60, 74, 2},  {62, 72, 1},  {64, 74, 2}, {67, 74, 1}, {70, 72, 2},  {72, 74, 4},
                               {88, 77, 2},  {90, 79, 2},  {92, 81, 3}, {96, 80, 6}, {102, 79, 2}, {104, 77, 6},
                               {112, 76, 3}, {115, 73, 3}, {118, 69, 6}};

// Odd steps come late: step 3 starts at 3.16 steps, about 0.456 seconds instead of 0.433. Steps
// must not be negative, as the remainder of a negative odd step is -1 and would get no swing.
float TimeOf(int step) {
    return (static_cast<float>(step) + (step % 2 == 1 ? swing : 0)) * stepSeconds;
}

float SecondsOf(int steps) {
    return static_cast<float>(steps) * stepSeconds;
}

/// Plays a drum in every bar: "X" is a full hit and "x" a light one.
void Beat(Wave& track, const Wave& drum, float gain, std::string_view pattern) {
    // The pattern wraps round, so 16 characters repeat every bar and 32 every two bars. It must
    // not be empty, because its size is the divisor.
    for (int step = 0; step < bars * stepsPerBar; ++step) {
        const char hit = pattern[static_cast<std::size_t>(step) % pattern.size()];
        if (hit != '.') track.Add(drum, hit == 'X' ? gain : 0.35f * gain, TimeOf(step));
    }
}

Wave RhythmSection(float length) {
    Wave track(length);
    Beat(track, Kick(), 0.8f, "X.....x.X.x.....X..x..X...X....x");
    Beat(track, Snare(), 0.38f, "....X..x.x..X.......X..x....X.xx");
    Beat(track, HiHat(0.07f), 0.16f, "XxXxXxXxXxXxXx..");
    // The longer hi-hat sounds on step 14, in the gap that the short one's pattern leaves.
    Beat(track, HiHat(0.4f), 0.11f, "..............X.");
    track.Add(Cymbal(), 0.12f).Add(Cymbal(), 0.15f, TimeOf(barsPerVerse * stepsPerBar));
    for (int bar = 0; bar < bars; bar += 2) {
        for (const Note& note : bassRiff) {
            // The riff spans two bars, so its second half takes the next bar's chord. In bar 6,
            // the note at step 26 belongs to bar 7 and its A chord: key 33 + 7 = 40, at step 122
            // of the tune.
            const Chord& chord = verse[static_cast<std::size_t>((bar + note.step / stepsPerBar) % barsPerVerse)];
            track.Add(Bass(chord.root + note.key, SecondsOf(note.steps)), 0.55f, TimeOf(bar * stepsPerBar + note.step));
        }
    }
    return track;
}

Wave Chords(float length) {
    Wave track(length);
    for (int bar = 0; bar < bars; ++bar) {
        for (const float key : verse[static_cast<std::size_t>(bar % barsPerVerse)].keys) {
            track.Add(ElectricPiano(key, SecondsOf(5)), 1, TimeOf(bar * stepsPerBar));
            track.Add(ElectricPiano(key, SecondsOf(1)), 0.7f, TimeOf(bar * stepsPerBar + 7));
            track.Add(ElectricPiano(key, SecondsOf(3)), 0.8f, TimeOf(bar * stepsPerBar + 10));
        }
    }
    return track;
}

void Melody(Wave& track, Wave (*instrument)(float, float), float gain, int firstBar, float transposition,
            std::span<const Note> notes) {
    for (const Note& note : notes)
        track.Add(instrument(note.key + transposition, SecondsOf(note.steps)), gain,
                  TimeOf(firstBar * stepsPerBar + note.step));
}

}  // namespace

SoundPtr MenuMusic() {
    static const SoundPtr sound = PatternSound(SecondsOf(bars * stepsPerBar), level::normal, [](float length) {
        Wave lead(length + tailSeconds);
        Melody(lead, Vibraphone, 0.28f, 0, 0, vibraphoneTheme);
        Melody(lead, Brass, 0.26f, barsPerVerse, 0, brassTheme);
        // The same brass theme again, an octave lower and quieter, to thicken the line.
        Melody(lead, Brass, 0.18f, barsPerVerse, -12, brassTheme);
        // The order decides who gets which effect: the echo, three steps long, touches the
        // melodies alone, the reverb covers melodies and chords, and the rhythm section stays dry.
        return lead.Echo(SecondsOf(3), 0.2f).Add(Chords(length), 0.085f).Reverb(1.5f, 0.35f).Add(RhythmSection(length));
    });
    return sound;
}

}  // namespace corvadine::content
