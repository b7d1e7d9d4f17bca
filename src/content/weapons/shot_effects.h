#pragma once

#include <vector>

#include "player/effects/impact_effects.h"

namespace corvadine {
class ParticleSystem;
}

namespace corvadine::content {

/// At the muzzle of a weapon's model. `scale` enlarges it for one that is seen from far away.
ParticleSystem& AddMuzzleFlash(Object& weapon, int weaponIndex, float scale = 1);

/// Metal striking metal.
ParticleSystem& AddSparks(Object& parent);

/// In the order that ShootingController expects.
std::vector<ImpactEffects> BulletImpacts();

/// The template of the pooled wires.
Object& BuildTaserWire();

}  // namespace corvadine::content
