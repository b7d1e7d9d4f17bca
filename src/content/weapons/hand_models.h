#pragma once

#include "player/weapons/player_weapons.h"

namespace corvadine::content {

/// The bones of the first-person hands. None hangs from another, and all rest on the origin.
enum class HandBone { RightHand, RightForearm, LeftHand, LeftForearm };

/// A hand closes round an upright bar through its origin. This is where the right one's wrist then is.
inline constexpr Vec3 wristOfHand{0.018f, -0.01f, -0.07f};

/// The hidden arms of one outfit, with the skins that they can have.
HandsInfo AddHands(Object& rig, PlayerWeapons::HandSet set);

}  // namespace corvadine::content
