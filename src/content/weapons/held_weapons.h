#pragma once

#include "player/weapons/weapon_info.h"

namespace corvadine::content {

/// The record of one of the player's weapons, whose hidden model is added to `container`.
WeaponInfo AddHeldWeapon(Object& container, int weaponIndex);

}  // namespace corvadine::content
