/*
 * Shows a remote player's weapon and shots on his avatar. SetWeapon hides the old weapon and hands
 * the new one to characterInfo, from which ToggleShooting either fires once or starts a routine
 * that repeats the shots.
 */
#include "net/sync/mp_character_identity.h"

#include "net/model/mp_weapons_data.h"
#include "player/character/character_info.h"
#include "player/character/ik_controller.h"
#include "player/character/low_weapon_info.h"

namespace corvadine {

void MPCharacterIdentity::SetWeapon(int id) {
    if (characterInfo->currentWeapon) characterInfo->currentWeapon->object().SetActive(false);
    // Ids count from 1, so 3 picks weapons[2], and 0 or less gives null for the bare hands.
    LowWeaponInfo* weapon = id > 0 ? weapons[id - 1].get() : nullptr;
    if (weapon) weapon->object().SetActive(true);
    characterInfo->SetWeapon(weapon);
}

void MPCharacterIdentity::ToggleShooting(bool val) {
    if (!IsLive()) return;
    deadShoots = 0;
    const LowWeaponInfo* weapon = characterInfo->currentWeapon;
    if (!val || !weapon) return automaticShooting.Stop();
    if (!weapon->automatic) return WeaponShot();
    // A repeated start must not run a second routine beside the first, which would double the rate
    // of fire.
    if (!automaticShooting) automaticShooting = Run(AutomaticShooting());
}

void MPCharacterIdentity::Validate(Wiring& wiring) const {
    wiring.Require(characterInfo && characterInfo->mpIdentity == this, "characterInfo");
    wiring.Require(characterHead, "characterHead");
    wiring.RequireCount(weapons, MPWeaponsData::Count, "weapons");
}

void MPCharacterIdentity::OnCreate() {
    for (LowWeaponInfo* weapon : weapons) weapon->ikController = characterInfo->ikController;
}

void MPCharacterIdentity::WeaponShot() {
    characterInfo->currentWeapon->Shoot();
    characterInfo->ToggleFire();
}

Routine MPCharacterIdentity::AutomaticShooting() {
    // One who is killed while firing keeps the trigger pulled for a moment.
    constexpr int mostDeadShoots = 5;
    // The weapon can change or go away during the wait, so it is read again for each shot.
    while (characterInfo->currentWeapon) {
        WeaponShot();
        if (!characterInfo->IsAlive() && ++deadShoots > mostDeadShoots) break;
        co_await Seconds(characterInfo->currentWeapon->fireRate);
    }
}

}  // namespace corvadine
