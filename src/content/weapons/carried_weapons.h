#pragma once

namespace corvadine {
class IKController;
class LowWeaponInfo;
class Object;
}  // namespace corvadine

namespace corvadine::content {

/// A hidden weapon for somebody other than the player, under a holder that is on his chest joint. `bow` is the degrees
/// by which that chest is pitched down while he aims level.
LowWeaponInfo& AddCarriedWeapon(Object& holder, IKController& ik, int weaponIndex, float bow);

}  // namespace corvadine::content
