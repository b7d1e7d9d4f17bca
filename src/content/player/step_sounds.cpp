/*
 * Synthesises the footstep, jump and landing sounds from sine waves, filtered noise, crackle and
 * chimes. Footfall mixes one step from a Surface's numbers; the player's own steps, his jump and
 * his landing are all built on it, while other players' steps use a simpler mix. The public
 * functions keep their sounds in static locals, so each set is made on the first call and shared
 * by later ones.
 */
#include "content/player/step_sounds.h"

#include <array>

#include "content/kit/sound_builder.h"

namespace corvadine::content {
namespace {

struct Surface {
    float heelHz;
    float scuffHz;
    /// How loudly loose grit crunches, and how loudly the ground rings.
    float grit;
    float ring;
};

/// A heel, and a moment later the sole.
Wave Footfall(float seconds, Surface surface, unsigned variant) {
    // Variants 1 to 4 give pitches of 0.94, 1, 1.06 and 1.12, so variant 2 is the surface as
    // written.
    const float pitch = 1 + 0.06f * (static_cast<float>(variant) - 2);
    const Wave heel = SineWave(seconds, Glide(surface.heelHz * pitch, 55, 0.05f)).Shape(Strike(0.09f, 0.002f));
    const Wave scuff = WhiteNoise(seconds, variant).BandPass(surface.scuffHz * pitch, 1).Shape(Strike(0.1f, 0.003f));
    const Wave grit = Crackle(seconds, 900, variant).BandPass(4200).Shape(Strike(0.16f, 0.01f));
    // The scuff goes in twice: once with the heel and again, quieter, 0.045 s later as the sole.
    return Wave(seconds)
        .Add(heel)
        .Add(scuff, 0.9f)
        .Add(scuff, 0.5f, 0.045f)
        .Add(grit, surface.grit)
        .Add(Chime(seconds, {210 * pitch, 347 * pitch, 590 * pitch}), surface.ring);
}

std::vector<SoundPtr> MakeSteps(Surface surface) {
    std::vector<SoundPtr> steps;
    for (unsigned variant = 1; variant <= 4; ++variant) {
        steps.push_back(
            OneShotSound(0.22f, level::faint, [=](float length) { return Footfall(length, surface, variant); }));
    }
    return steps;
}

constexpr Surface paving{150, 1500, 0.2f, 0};

SoundPtr OthersStep(unsigned variant) {
    return OneShotSound(0.16f, level::normal, [variant](float length) {
        // Variants start at 0 here, which gives pitches of 1, 1.12, 1.24 and 1.36.
        const float pitch = 1 + 0.12f * static_cast<float>(variant);
        const Wave heel = SineWave(length, Glide(150 * pitch, 70, 0.05f)).Shape(Strike(0.09f));
        const Wave scuff = WhiteNoise(length, variant + 1).BandPass(1100 * pitch, 1).Shape(Strike(0.12f, 0.006f));
        return Wave(length).Add(heel).Add(scuff, 0.9f, 0.012f);
    });
}

}  // namespace

const std::vector<SoundPtr>& OthersStepSounds() {
    static const std::vector sounds{OthersStep(0), OthersStep(1), OthersStep(2), OthersStep(3)};
    return sounds;
}

const std::vector<SoundPtr>& StepSounds(Ground ground) {
    // The entries follow the order of Ground, since its value is the index: paving, then gritty
    // asphalt, then metal that rings without grit. A new Ground needs an entry at the same place.
    static const std::array steps{MakeSteps(paving), MakeSteps({120, 900, 0.9f, 0}), MakeSteps({170, 1900, 0, 0.6f})};
    return steps[static_cast<std::size_t>(ground)];
}

SoundPtr JumpSound() {
    static const SoundPtr sound = OneShotSound(0.3f, level::faint, [](float length) {
        const Wave cloth = WhiteNoise(length).BandPass(Glide(700, 2400, 0.2f), 1).Shape(Strike(length, 0.06f));
        return Footfall(length, paving, 1).Add(cloth, 0.9f);
    });
    return sound;
}

SoundPtr LandingSound() {
    static const SoundPtr sound = OneShotSound(0.35f, level::quiet, [](float length) {
        const Wave thud = SineWave(length, Glide(110, 40, 0.1f)).Shape(Strike(0.22f, 0.003f));
        // Two feet of different pitch, 1 and 1.12, land 0.03 s apart over one deep thud.
        return Footfall(length, paving, 2).Add(Footfall(length, paving, 4), 0.8f, 0.03f).Add(thud, 1.5f);
    });
    return sound;
}

}  // namespace corvadine::content
