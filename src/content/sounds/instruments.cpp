/*
 * Builds single notes and drum hits from basic waves, filters and envelopes. The pitched
 * instruments turn a key into a frequency and scale their overtones and filters from it, so the
 * tone keeps its character across the keys.
 */
#include "content/sounds/instruments.h"

namespace corvadine::content::instrument {

Wave Kick() {
    const Wave beater = WhiteNoise(0.02f).BandPass(2500).Shape(Strike(0.02f));
    // The fall from 140 to 48 Hz within 0.07 seconds makes the thump; the short noise adds the
    // attack.
    return SineWave(0.35f, Glide(140, 48, 0.07f)).Shape(Strike(0.35f, 0.002f)).Add(beater, 0.4f).Drive(1.5f);
}

Wave Snare() {
    const Wave skin = TriangleWave(0.12f, Glide(240, 175, 0.04f)).Shape(Strike(0.12f));
    return WhiteNoise(0.25f, 2).HighPass(1300).LowPass(8000).Shape(Strike(0.25f)).Add(skin, 0.8f);
}

Wave HiHat(float seconds) {
    // The length also sets the decay, so a short hit sounds closed and a long one open.
    return WhiteNoise(seconds, 3).HighPass(7500).Shape(Strike(seconds));
}

Wave Cymbal() {
    constexpr float ring = 2.2f;
    return WhiteNoise(ring, 4).HighPass(4500).LowPass(Glide(14000, 6000, ring)).Shape(Strike(ring, 0.004f));
}

Wave Bass(float key, float seconds) {
    const float hz = NoteHz(key);
    // For a note of 55 Hz the filter closes from 770 to 165 Hz in 0.16 seconds, which gives the
    // pluck.
    return SawWave(seconds, hz)
        .LowPass(Glide(hz * 14, hz * 3, 0.16f), 1.3f)
        .Add(SineWave(seconds, hz), -0.6f)
        .Shape(Sustain(seconds, 0.004f, 0.04f) * Strike(3))
        .Normalise();
}

Wave ElectricPiano(float key, float seconds) {
    const float hz = NoteHz(key);
    // The wave outlasts the note by its release of 0.12, so a note of 0.5 seconds returns 0.62.
    const float length = seconds + 0.12f;
    return SineWave(length, hz)
        .Add(SineWave(length, hz * 2).Shape(Strike(1.2f)), 0.45f)
        .Add(SineWave(length, hz * 7).Shape(Strike(0.2f)), 0.12f)
        .Shape(Strike(5, 0.003f) * Sustain(length, 0.003f, 0.12f) * Wobble(1, 0.8f, 4.5f));
}

Wave Vibraphone(float key, float seconds) {
    const float hz = NoteHz(key);
    const float length = seconds + 0.5f;
    return SineWave(length, hz)
        .Add(SineWave(length, hz * 4).Shape(Strike(0.5f)), 0.3f)
        .Shape(Strike(3, 0.002f) * Sustain(length, 0.002f, 0.5f) * Wobble(1, 0.65f, 5.5f));
}

Wave Brass(float key, float seconds) {
    const float hz = NoteHz(key);
    // At least 0.08 for any note, which keeps the filter's last point after the one at 0.05.
    const float length = seconds + 0.08f;
    // The two saws settle slightly apart, at 441.3 and 438.7 for 440 Hz, and beat against each
    // other.
    return SawWave(length, Glide(hz * 0.97f, hz * 1.003f, 0.04f))
        .Add(SawWave(length, hz * 0.997f))
        .LowPass({{0, hz * 1.2f}, {0.05f, hz * 7}, {length, hz * 2.5f}})
        .Shape(Sustain(length, 0.025f, 0.1f))
        .Normalise();
}

}  // namespace corvadine::content::instrument
