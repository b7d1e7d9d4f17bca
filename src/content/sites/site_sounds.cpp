/*
 * Synthesises the sounds of doors and the drill by layering filtered waves. Each function builds
 * its sound on the first call and hands out the same one afterwards; a static local is initialised
 * once even if threads race for it.
 */
#include "content/sites/site_sounds.h"

#include "content/kit/sound_builder.h"

namespace corvadine::content {

SoundPtr SwingDoorSound() {
    static const SoundPtr sound = OneShotSound(0.85f, level::quiet, [](float length) {
        const Wave latch = WhiteNoise(0.1f).BandPass(1900, 4).Shape(Strike(0.07f));
        // The hinge is silent for the first 0.2 seconds, after the latch at 0.09, and is gone by
        // 0.7, before the sound ends at 0.85.
        const Wave hinge = SawWave(length, Glide(310, 430, length) + Wobble(-14, 14, 23))
                               .BandPass(1300, 5)
                               .Shape({{0, 0}, {0.2f, 0}, {0.4f, 1}, {0.7f, 0}});
        const Wave draught = WhiteNoise(length, 2).LowPass(380).Shape(Sustain(length, 0.3f, 0.3f));
        return Wave(length).Add(latch, 1.5f, 0.09f).Add(hinge, 0.12f).Add(draught, 0.7f);
    });
    return sound;
}

SoundPtr SlidingDoorSound() {
    static const SoundPtr sound = OneShotSound(0.85f, level::quiet, [](float length) {
        // The motor speeds up until 0.25, runs evenly until 0.6 and slows down to the end.
        const Wave motor = SawWave(length, {{0, 90}, {0.25f, 165}, {0.6f, 165}, {length, 100}}).LowPass(650);
        const Wave runners = WhiteNoise(length, 3).BandPass({{0, 600}, {0.4f, 1500}, {length, 700}}, 1.2f);
        return Wave(length).Add(motor, 0.35f).Add(runners).Shape(Sustain(length, 0.12f, 0.2f));
    });
    return sound;
}

SoundPtr BarredDoorSound() {
    static const SoundPtr sound = OneShotSound(0.85f, level::quiet, [](float length) {
        const Wave groan = SawWave(length, Glide(150, 110, length) + Wobble(-9, 9, 17))
                               .BandPass(760, 6)
                               .Shape(Sustain(length, 0.3f, 0.3f));
        // Starting at 0.09, the 0.6 second chime ends at 0.69, within the 0.85 of the whole.
        return Wave(length).Add(Chime(0.6f, {212, 487, 793, 1370}), 1, 0.09f).Add(groan, 0.5f).Reverb(0.5f, 0.25f);
    });
    return sound;
}

SoundPtr DrillSound() {
    static const SoundPtr sound = LoopSound(2, level::normal, [](float length) {
        // The wobble rates 1, 1.5 and 19 make 2, 3 and 38 whole turns in the loop's 2 seconds, so
        // the modulation meets itself at the seam.
        const Wave motor = SawWave(length, Wobble(136, 144, 1)).LowPass(2200).Drive(3);
        const Wave whine = SquareWave(length, Wobble(1660, 1740, 1.5f), 0.3f).LowPass(4200);
        const Wave grind = WhiteNoise(length, 4).BandPass(3100, 1.5f).Shape(Wobble(0.4f, 1, 19));
        return Wave(length).Add(motor).Add(whine, 0.14f).Add(grind, 0.9f);
    });
    return sound;
}

}  // namespace corvadine::content
