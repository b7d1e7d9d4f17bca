#pragma once

#include <vector>

#include "platform/audio/sound.h"

namespace corvadine::content {

struct WeaponSounds {
    /// A gun's differ a little from one another. A grenade has the pin, then the throw.
    std::vector<SoundPtr> shots;
    /// A shotgun has the pump, then a shell. Any other gun has its whole reload in one.
    std::vector<SoundPtr> reloads;
};

const WeaponSounds& SoundsOf(int weaponIndex);

SoundPtr ExplosionSound();
SoundPtr StunBangSound();
SoundPtr GrenadeBounceSound();
SoundPtr GlassBreakSound();

SoundPtr StoneImpactSound();
SoundPtr MetalImpactSound();
SoundPtr BodyImpactSound();
SoundPtr ShockSound();

}  // namespace corvadine::content
