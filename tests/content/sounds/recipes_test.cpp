// A game without a sound device never runs these recipes, so no play-through would notice a broken one.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "content/player/step_sounds.h"
#include "content/sites/site_sounds.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/menu_music.h"
#include "content/vehicles/vehicle_sounds.h"
#include "content/weapons/weapon_sounds.h"
#include "net/model/mp_weapons_data.h"

namespace corvadine::content {
namespace {

using Families = std::map<std::string, std::vector<SoundPtr>>;
using Samples = std::span<const std::int16_t>;

/// Expects every sound to be audible, unclipped and centred on zero, and to pass one more check.
void CheckAll(const Families& families, void (*check)(Samples)) {
    for (const auto& [name, sounds] : families) {
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            // A failure is reported by family and position, counted from 0: "blasts 2" is the
            // third sound in that list.
            SCOPED_TRACE(name + " " + std::to_string(i));
            const Samples samples = sounds[i]->Samples();
            // Needs at least one sample: an empty sound has no lowest or highest.
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The negation is done in int, so even the lowest 16-bit value, -32768, gives a
            // correct peak of 32768.
            const int peak = std::max<int>(highest, -lowest);
            EXPECT_GT(peak, 3000);
            EXPECT_LT(peak, 31000);
            // The mean shows how far the wave sits off centre: with a peak of 10000 it may be up
            // to 300. Starting from 0.0 makes the sum a double, which a long sound cannot overflow
            // as it would 16 bits.
            EXPECT_LT(std::abs(std::reduce(samples.begin(), samples.end(), 0.0)) / samples.size(), 0.03 * peak);
            check(samples);
        }
    }
}

TEST(SoundRecipes, OneShotsEndWithoutAClick) {
    Families families{
        {"blasts", {ExplosionSound(), StunBangSound(), GrenadeBounceSound(), GlassBreakSound()}},
        {"hits", {StoneImpactSound(), MetalImpactSound(), BodyImpactSound(), ShockSound()}},
        {"interface", {TapSound(), DeathSound(), CopsJobCompleteSound(), RobbersJobCompleteSound(), BlindSound()}},
        {"doors", {SwingDoorSound(), SlidingDoorSound(), BarredDoorSound()}},
        {"crashes", CrashSounds()},
        {"props", {PropBreakingSound()}},
        {"jumps", {JumpSound(), LandingSound()}},
        {"steps on paving", StepSounds(Ground::Paving)},
        {"steps on asphalt", StepSounds(Ground::Asphalt)},
        {"steps on metal", StepSounds(Ground::Metal)},
        {"others' steps", OthersStepSounds()},
    };
    // Weapons are numbered from 1, so the last one is Count itself.
    for (int index = 1; index <= MPWeaponsData::Count; ++index) {
        families["shots of weapon " + std::to_string(index)] = SoundsOf(index).shots;
        families["reloads of weapon " + std::to_string(index)] = SoundsOf(index).reloads;
    }
    // Playback falls to silence after the last sample, and a sound cut off well away from zero
    // would be heard to click.
    CheckAll(families, [](Samples samples) { EXPECT_LT(std::abs(samples.back()), 100); });
}

TEST(SoundRecipes, LoopsHaveNoSeam) {
    using enum EngineKind;
    const Families families{
        {"engines", {EngineSound(Four), EngineSound(Six), EngineSound(Eight), EngineSound(Racer), EngineSound(Diesel)}},
        {"vehicles", {RotorSound(), SkidSound(), HornSound(), WarningBeepSound()}},
        {"sirens", {WailSound(), YelpSound(), PrioritySound()}},
        {"drill", {DrillSound()}},
        {"music", {MenuMusic()}},
    };
    // A loop jumps from its last sample straight to its first, so that jump is compared with the
    // steps the wave takes anyway near both ends. A noisy sound may thus have a larger one than a
    // smooth sound.
    CheckAll(families, [](Samples samples) {
        constexpr std::size_t reach = 500;
        int steepestNearby = 0;
        // Both calls need a sound of at least 500 samples; taking more than a span holds is
        // undefined.
        for (const Samples side : {samples.first(reach), samples.last(reach)}) {
            for (std::size_t i = 1; i < reach; ++i)
                steepestNearby = std::max(steepestNearby, std::abs(side[i] - side[i - 1]));
        }
        // With a steepest step of 200 nearby, a jump of 300 still passes and 301 fails.
        EXPECT_LE(std::abs(samples.front() - samples.back()), 1.5 * steepestNearby);
    });
}

}  // namespace
}  // namespace corvadine::content
