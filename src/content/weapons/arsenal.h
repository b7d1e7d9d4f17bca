#pragma once

#include <string_view>

#include "content/weapons/weapon_parts.h"

namespace corvadine::content {

/// What sets one weapon apart, besides the damage, magazine and rate of fire that MPWeaponsData holds.
struct WeaponDesign {
    /// Decides how it is held, worked and heard.
    enum class Kind { Pistol, Automatic, Shotgun, Rifle, Taser, Launcher, Grenade };

    std::string_view name;
    Kind kind;
    WeaponParts (*model)();
    /// Its place in the weapons menu.
    int sortIndex;
    /// How far a shot throws the view; it also sizes the kick of the hands.
    float recoil;
    /// 0 for the lightest crack, 1 for the deepest boom.
    float calibre;
    bool silenced = false;

    bool IsHandgun() const { return kind == Kind::Pistol || kind == Kind::Taser; }
};

/// For weapon indexes 1 to 18.
const WeaponDesign& DesignOf(int weaponIndex);
const WeaponParts& PartsOf(int weaponIndex);

}  // namespace corvadine::content
