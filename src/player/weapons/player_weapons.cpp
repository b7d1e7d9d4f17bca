/*
 * Keeps the local player's weapon entries in step with one team's profile and looks them up by
 * weapon index. Rounds go to Stow as one total per weapon, whether they come from the profile or
 * from a top-up.
 */
#include "player/weapons/player_weapons.h"

#include "core/profile/player_data.h"
#include "platform/ui/image.h"

namespace corvadine {

void PlayerWeapons::Validate(Wiring& wiring) const {
    wiring.RequireCount(weapons, MPWeaponsData::Count + 1, "weapons");
    wiring.RequireCount(specialWeapsSprites, specialWeapsSprites.size(), "specialWeapsSprites");
    for (const WeaponInfo& weapon : weapons) wiring.Require(weapon.sprite && weapon.spriteSmall, "a weapon's sprites");
    for (const HandsInfo& set : hands) {
        wiring.RequireAtLeast(set.hands, 1, "hands");
        wiring.RequireAtLeast(set.skins, 1, "skins");
    }
}

void PlayerWeapons::OnCreate() {
    // Sorting moves the entries, so a WeaponInfo pointer taken earlier would point at another
    // weapon afterwards.
    std::ranges::sort(weapons, {}, &WeaponInfo::sortIndex);
}

WeaponInfo* PlayerWeapons::GetWeapon(int id) {
    const auto found = std::ranges::find(weapons, id, &WeaponInfo::weapIndex);
    return found == weapons.end() ? nullptr : &*found;
}

void PlayerWeapons::ShowCurrentSmallSprite(int current) {
    for (const WeaponInfo& weapon : weapons) weapon.spriteSmall->SetEnabled(weapon.weapIndex == current);
}

void PlayerWeapons::SyncWithTeamWeapons(int team) {
    const PlayerData& profile = *PlayerData::Instance();
    for (WeaponInfo& weapon : weapons) {
        const int rounds =
            weapon.weapIndex == WeaponIndex::bareHands ? 0 : profile.GetWeaponData(team, weapon.weapIndex);
        // The marker for an unowned weapon is tested before the clamp below, which turns a
        // negative value into 0 rounds.
        weapon.available = rounds != PlayerData::notOwned;
        weapon.Stow(std::max(rounds, 0));
    }
    const int items = profile.GetSpecialWeapsData(team);
    specialWeapons = AreSpecialItemsValid(items) ? items : noSpecialItems;
}

void PlayerWeapons::RefillWeaponsMags() {
    // With 3 rounds loaded and 20 in reserve, 23 are stowed, so the total stays the same.
    for (WeaponInfo& weapon : weapons) weapon.Stow(weapon.ammo + weapon.totalAmmo);
}

}  // namespace corvadine
