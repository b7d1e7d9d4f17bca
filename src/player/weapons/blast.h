#pragma once

#include <optional>

#include "platform/math/vec3.h"

namespace corvadine {

/// Metres.
inline constexpr float stunGrenadeRange = 30;

/// What a frag or a launched grenade does to somebody at this squared distance.
float BlastDamage(float sqrDistance);

/// For how long a stun grenade blinds somebody who is looking `degreesAway` from it; none if he is spared.
std::optional<float> BlindingSeconds(float sqrDistance, float degreesAway);

}  // namespace corvadine
