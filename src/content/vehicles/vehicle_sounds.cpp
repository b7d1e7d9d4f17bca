/*
 * Synthesises the vehicles' sounds from plain waves, noise and envelopes. The private builders
 * `Engine`, `Siren` and `Crash` each turn a few numbers into a sound, and the public functions
 * keep their results in local statics, so a sound is set up on the first call and shared by later
 * ones. Looped sounds need whole cycles in their length, or the end would not meet the start; many
 * of the rates below are chosen for that, so change a rate and its loop length together.
 */
#include "content/vehicles/vehicle_sounds.h"

#include <cmath>

#include "content/kit/sound_builder.h"

namespace corvadine::content {
namespace {

struct EngineVoice {
    /// A multiple of 4, so that its halves and quarters fit a loop of one second too.
    float firingHz;
    /// How unevenly the cylinders fire: the lope of a big engine.
    float burble;
    // Cut-off of the exhaust's low pass, in Hz. The intake noise is centred on 0.7 of it, so 760
    // puts the intake at 532.
    float exhaustHz;
    /// Valve and injector noise.
    float rattle;
};

/// 1 at each beat, dying away before the next.
SoundCurve Beats(float perSecond, float sharpness) {
    // The remainder runs from 0 to 1 within each beat, so the level falls from 1 to
    // exp(-sharpness). A sharpness of 3 leaves about 0.05 by the next beat and 9 leaves about
    // 0.0001, a mere tick.
    return SoundCurve([=](float seconds) { return std::exp(-sharpness * std::fmod(seconds * perSecond, 1.f)); });
}

/// Made loud, as an engine's sound falls off from its first metre.
SoundPtr Engine(EngineVoice voice) {
    return LoopSound(1, level::loudest, [voice](float length) {
        // Three tones at one, a half and five quarters of the firing rate: 88 gives 88, 44 and 110
        // Hz, all whole numbers of cycles in the one-second loop. The drive comes after the mixing
        // so that the tones distort together, and the low pass comes last to tame the harmonics
        // that the drive adds.
        const Wave exhaust = SawWave(length, voice.firingHz)
                                 .Add(SquareWave(length, voice.firingHz / 2, 0.3f), voice.burble)
                                 .Add(SawWave(length, voice.firingHz * 1.25f), voice.burble / 2)
                                 .Drive(2.5f)
                                 .LowPass(voice.exhaustHz, 1.4f);
        const Wave intake = WhiteNoise(length).BandPass(voice.exhaustHz * 0.7f, 1).Shape(Beats(voice.firingHz, 3));
        // A second seed keeps this noise from being the intake's over again. The valves tick at
        // half the firing rate, and much more sharply.
        const Wave valves = WhiteNoise(length, 2).BandPass(2400, 1.5f).Shape(Beats(voice.firingHz / 2, 9));
        return Wave(length)
            .Add(exhaust)
            .Add(intake, 1.4f)
            .Add(valves, voice.rattle)
            .Add(SineWave(length, voice.firingHz * 2), 0.25f)
            .HighPass(35);
    });
}

/// A siren's speaker driven hard. The loop holds whole sweeps of `hz`.
SoundPtr Siren(float seconds, SoundCurve hz) {
    // The caller picks the length so that it holds whole sweeps; nothing here checks that.
    return LoopSound(seconds, level::normal, [hz](float length) {
        return SquareWave(length, hz, 0.4f).BandPass(1300, 0.8f).Drive(1.5f).LowPass(3800);
    });
}

// The seed varies the grain of the crumple, smack and splinters, `panelHz` tunes the ringing
// metal, and `glass` sets how loud the splinters are.
SoundPtr Crash(unsigned seed, float panelHz, float glass) {
    return OneShotSound(0.9f, level::loud, [=](float length) {
        const Wave thud = SineWave(length, Glide(130, 45, 0.12f)).Shape(Strike(0.35f));
        const Wave crumple = Crackle(length, Glide(2500, 60, 0.4f), seed).BandPass(900, 1).Shape(Strike(0.8f));
        const Wave smack = WhiteNoise(length, seed).LowPass(Glide(5000, 400, 0.2f)).Shape(Strike(0.4f));
        // The overtones are not whole multiples of `panelHz`, so it clangs like sheet metal
        // instead of sounding a clear note.
        const Wave panel = Chime(0.45f, {panelHz, panelHz * 1.63f, panelHz * 2.41f, panelHz * 3.77f});
        // Normalised, so that `glass` alone decides the loudness, however the random crackle
        // falls.
        const Wave splinters = Crackle(0.7f, Glide(260, 15, 0.6f), seed + 9).BandPass(5200, 9).Normalise();
        // The splinters join after the drive and so stay crisp. They start 0.06 s late and last
        // 0.7 s, which ends them at 0.76, inside the 0.9 s of the sound.
        return Wave(length).Add(thud).Add(smack).Add(crumple, 3).Add(panel, 0.2f).Drive(2).Add(splinters, glass, 0.06f);
    });
}

}  // namespace

// The first call sets up all five voices, whichever kind it asks for.
SoundPtr EngineSound(EngineKind kind) {
    static const SoundPtr four = Engine({.firingHz = 88, .burble = 0.2f, .exhaustHz = 760, .rattle = 0.25f});
    static const SoundPtr six = Engine({.firingHz = 80, .burble = 0.4f, .exhaustHz = 620, .rattle = 0.15f});
    static const SoundPtr eight = Engine({.firingHz = 68, .burble = 0.9f, .exhaustHz = 560, .rattle = 0.1f});
    static const SoundPtr racer = Engine({.firingHz = 124, .burble = 0.45f, .exhaustHz = 1350, .rattle = 0.2f});
    static const SoundPtr diesel = Engine({.firingHz = 56, .burble = 0.35f, .exhaustHz = 430, .rattle = 0.9f});
    // A new kind stops the build here until it has a sound.
    switch (kind) {
    case EngineKind::Four: return four;
    case EngineKind::Six: return six;
    case EngineKind::Eight: return eight;
    case EngineKind::Racer: return racer;
    // Leaves the switch instead of returning, so that a return ends the function on every path
    // without a `default`, which would hide a missing kind from the compiler.
    case EngineKind::Diesel: break;
    }
    return diesel;
}

SoundPtr RotorSound() {
    static const SoundPtr sound = LoopSound(2, level::loudest, [](float length) {
        // Eleven beats a second make 22 in the two-second loop. The 66 Hz thump fits exactly six
        // cycles into a beat, so each beat starts at the same point of its wave.
        constexpr float bladesPerSecond = 11;
        const Wave slap = WhiteNoise(length).LowPass(520, 1.2f).Shape(Beats(bladesPerSecond, 6));
        const Wave thump = SineWave(length, 66).Shape(Beats(bladesPerSecond, 3));
        const Wave wash = WhiteNoise(length, 2).BandPass(900, 0.6f);
        const Wave turbine = SineWave(length, 2310).Add(SineWave(length, 3480), 0.5f);
        return Wave(length)
            .Add(slap, 4)
            .Add(thump, 0.8f)
            .Add(wash, 0.3f)
            .Add(turbine, 0.025f)
            .HighPass(35)
            .Drive(1.2f)
            .LowPass(6000);
    });
    return sound;
}

SoundPtr SkidSound() {
    static const SoundPtr sound = LoopSound(2, level::quiet, [](float length) {
        // One waver is added to all three base pitches, so the squeal and the rubber slide
        // together. Its parts complete 7 and 22 sweeps in the two seconds.
        const SoundCurve waver = Wobble(0, 70, 3.5f) + Wobble(0, 40, 11);
        const Wave squeal = TriangleWave(length, waver + 860.f).Add(TriangleWave(length, waver + 1270.f), 0.5f);
        const Wave rubber = WhiteNoise(length).BandPass(waver + 980.f, 14).Normalise();
        return Wave(length)
            .Add(squeal, 0.3f)
            .Add(rubber)
            .Add(WhiteNoise(length, 2).BandPass(500, 0.7f), 0.5f)
            .Drive(1.5f);
    });
    return sound;
}

// The caller gets its own vector, but the sounds in it are shared.
std::vector<SoundPtr> CrashSounds() {
    static const std::vector sounds{Crash(1, 210, 0.1f), Crash(2, 287, 0.35f), Crash(3, 163, 0.2f)};
    return sounds;
}

SoundPtr PropBreakingSound() {
    static const SoundPtr sound = OneShotSound(1.1f, level::loud, [](float length) {
        const Wave thud = SineWave(length, Glide(150, 48, 0.1f)).Shape(Strike(0.25f));
        const Wave tear = WhiteNoise(length, 7).BandPass(Glide(2600, 500, 0.25f), 1).Shape(Strike(0.35f));
        const Wave clatter = Crackle(length, Glide(220, 12, length), 3).BandPass(3400, 3).Shape(Strike(length));
        // The drive is applied after everything is added, so the thud, tear, chime and clatter are
        // squashed into one blow.
        return Wave(length)
            .Add(thud)
            .Add(tear, 0.9f)
            .Add(Chime(0.9f, {243, 517, 861, 1390}), 0.45f)
            .Add(clatter, 1.2f)
            .Drive(1.6f);
    });
    return sound;
}

SoundPtr WailSound() {
    // One sweep at 0.25 a second takes 4 s, exactly the loop.
    static const SoundPtr sound = Siren(4, Wobble(640, 1420, 0.25f));
    return sound;
}

SoundPtr YelpSound() {
    // Three sweeps in the one-second loop.
    static const SoundPtr sound = Siren(1, Wobble(680, 1500, 3));
    return sound;
}

SoundPtr PrioritySound() {
    // Eleven sweeps in the one-second loop, fast enough to blur into a trill.
    static const SoundPtr sound = Siren(1, Wobble(760, 1560, 11));
    return sound;
}

// Two notes about a major third apart. They are driven together, which makes them grate on each
// other as two separate horns would not.
SoundPtr HornSound() {
    static const SoundPtr sound = OneShotSound(0.55f, level::normal, [](float length) {
        return SawWave(length, 233)
            .Add(SquareWave(length, 294, 0.3f))
            .Drive(4)
            .BandPass(950, 0.7f)
            .Shape(Sustain(length, 0.015f, 0.07f));
    });
    return sound;
}

SoundPtr WarningBeepSound() {
    static const SoundPtr sound = OneShotSound(0.7f, level::quiet, [](float length) {
        const Wave beep = TriangleWave(0.13f, 1245).Shape(Sustain(0.13f, 0.005f, 0.02f));
        // The second beep starts at 0.19 s and ends at 0.32, which leaves 0.38 s of silence before
        // a loop comes round.
        return Wave(length).Add(beep).Add(beep, 1, 0.19f);
    });
    return sound;
}

}  // namespace corvadine::content
