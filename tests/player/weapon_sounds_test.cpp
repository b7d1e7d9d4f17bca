/*
 * Renders the effects and the weapon sounds and examines their samples for loudness, headroom and
 * a quiet end.
 */
#include "content/weapons/weapon_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "net/model/mp_weapons_data.h"

namespace corvadine::content {
namespace {

// A game without a sound device never runs these recipes, so no play-through would notice a broken one.
TEST(WeaponSounds, AllAreAudibleAndEndWithoutAClickOrClipping) {
    std::vector sounds{ExplosionSound(),   StunBangSound(),    GrenadeBounceSound(), GlassBreakSound(),
                       StoneImpactSound(), MetalImpactSound(), BodyImpactSound(),    ShockSound()};
    for (int index = 1; index <= MPWeaponsData::Count; ++index) {
        // One shot, the last in the list, stands for the weapon's others, while its reload sounds
        // are all taken.
        sounds.push_back(SoundsOf(index).shots.back());
        sounds.insert(sounds.end(), SoundsOf(index).reloads.begin(), SoundsOf(index).reloads.end());
    }
    // A failure names the position in the list: 0 to 7 are the effects above, and weapon 1 begins
    // at 8.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const auto samples = sounds[i]->Samples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Swings to either side count: -20000 and 15000 give a peak of 20000.
        const int peak = std::max<int>(highest, -lowest);
        EXPECT_GT(peak, 6000) << "sound " << i;
        EXPECT_LT(peak, 31000) << "sound " << i;
        // A sound that stops far from zero jumps to silence, which is heard as a click.
        EXPECT_LT(std::abs(samples.back()), 100) << "sound " << i;
    }
}

}  // namespace
}  // namespace corvadine::content
