#pragma once

#include <algorithm>

#include "net/model/mp_weapons_data.h"

namespace corvadine::content {

// What the clips and the sounds of a weapon must agree on.

/// The hands are done this much sooner than the table's reload time, as the aim takes a moment to settle.
inline float ReloadSeconds(int weaponIndex) {
    return std::max(MPWeaponsData::weapons[weaponIndex].reloadTime - 1, 1.5f);
}

/// Shares of a reload.
inline constexpr float magazineOut = 0.2f;
inline constexpr float magazineIn = 0.66f;
inline constexpr float actionRacked = 0.84f;

/// Seconds after a shot at which a pump or a bolt is drawn, and then until it is closed again.
inline constexpr float cycleDelay = 0.5f;
inline constexpr float cycleSeconds = 0.16f;

}  // namespace corvadine::content
