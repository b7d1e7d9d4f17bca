/*
 * Reloads the weapon in hand through routines that wait for the animations. Ordinary weapons get
 * all their rounds at once when the animation is done, whereas shotguns load shell by shell and
 * finish with a last shell, followed by a pump if the gun was empty. While reloading is set the
 * trigger does nothing; with only shotgunReloading set, it can cut the loading short. Parts
 * started by RunReloadPart end with CleanWeapon, but HideMagBullets is started outside that list
 * and so still saves the rounds afterwards.
 */
#include "core/game_manager.h"
#include "core/mode.h"
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/weaps_animations.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine {
namespace {

// Positions in a shotgun's reloadSounds; other weapons play just the front entry.
enum ShotgunSound { PumpSound, ShellSound };

// All in seconds.
constexpr float holdAfterReload = 0.5f;
constexpr float holdForPump = 2.5f;
constexpr float firstShellSoundDelay = 0.9f;
constexpr float shellSeconds = 0.5f;
constexpr float pumpDelay = 0.923077f;
constexpr float looseRoundsLinger = 2;
constexpr float lastShellLingers = 0.4f;

/// A shotgun takes one more than its magazine holds, so long as one is left in the chamber.
int Capacity(const WeaponInfo& weapon) {
    // With a maxAmmo of 7, a gun with 3 rounds left takes 8 and an empty one 7.
    return weapon.maxAmmo + (weapon.isShotgun && weapon.ammo > 0 ? 1 : 0);
}

void SaveRounds() {
    PlayerData::Instance()->UpdateWeaponsData(GameManager::Instance()->playerTeam);
}

}  // namespace

bool ShootingController::CanReload(const WeaponInfo& weapon) const {
    return !reloading && !shotgunReloading && !weapsManager->changingWeapon && IsReadyAgain(weapon) &&
           weapon.ammo < Capacity(weapon) && weapon.totalAmmo > 0;
}

void ShootingController::StartReload(WeaponInfo& weapon) {
    reloading = true;
    // Must be recorded before any shell goes in, since it chooses the ending of a shotgun reload
    // and goes into the network message.
    shotgunEmpty = weapon.ammo == 0;
    weapsAnimations->ReloadWeapon();
    if (InMultiplayer()) {
        // With room for 5 shells and 2 in reserve, 2 are announced.
        const int shells = weapon.isShotgun ? std::min(Capacity(weapon) - weapon.ammo, weapon.totalAmmo) : 0;
        MPClient::Instance()->SendWeaponReload(shells, weapon.isShotgun && !shotgunEmpty);
    }
    RunReloadPart(weapon.isShotgun ? ReloadShotgun(&weapon) : ReloadWeapon(&weapon));
}

void ShootingController::RunReloadPart(Routine part) {
    // Drops handles of finished parts, so the list does not grow with every shell.
    std::erase_if(reloadParts, [](const RoutineHandle& handle) { return !handle; });
    const RoutineHandle handle = Run(std::move(part));
    reloadParts.push_back(handle);
}

Routine ShootingController::AwaitReloadAnimation() {
    // For this frame the hands may still be at the end of the last reload.
    co_await NextFrame();
    co_await Until([this] { return weapsAnimations->ReloadDone(); });
}

Routine ShootingController::ReloadWeapon(WeaponInfo* weapon) {
    if (!weapon->reloadSounds.empty()) PlaySound(weapon->reloadSounds.front());
    co_await AwaitReloadAnimation();

    weapon->Stow(weapon->ammo + weapon->totalAmmo);
    ShowAmmo(*weapon);
    SaveRounds();
    weapsAnimations->FinishReloading();
    reloading = false;
    // Stores again once the first shots after the reload have gone.
    Run(HideMagBullets(weapon->magBullets, looseRoundsLinger));
    weapsManager->HoldWeapon(holdAfterReload);
}

// Shotguns

Routine ShootingController::ReloadShotgun(WeaponInfo* weapon) {
    weapon->magBullets->SetActive(true);
    // The only shell goes in with the pump, so the shell loop is skipped.
    if (shotgunEmpty && weapon->totalAmmo == 1) {
        FinishWithPump(*weapon);
        co_return;
    }
    // Fixed before the first shell: once an empty gun holds one round, Capacity would return one
    // more and the loop would overfill it.
    const int capacity = Capacity(*weapon);
    shotgunReloading = true;
    RunReloadPart(PlayShotgunSounds(weapon->reloadSounds[ShellSound], firstShellSoundDelay));
    co_await AwaitReloadAnimation();
    LoadShell(*weapon);
    weapsAnimations->ShotgunReloadDone(1, shotgunEmpty);
    // From here the trigger can cut the loading short, as shotgunReloading is still set.
    reloading = false;

    // The last shell of the reserve, and the last of an empty gun, go in by LastShotgunBullet.
    for (int nextBullet = 2; weapon->ammo < capacity && weapon->totalAmmo > 1 && nextBullet < capacity; ++nextBullet) {
        RunReloadPart(PlayShotgunSounds(weapon->reloadSounds[ShellSound], shellSeconds));
        co_await Until([this, nextBullet] { return weapsAnimations->ShotgunReloadDone(nextBullet, shotgunEmpty); });
        LoadShell(*weapon);
        // Tested after LoadShell, so the shell already on its way still counts.
        if (!shotgunReloading) {
            InterruptShellLoading(*weapon);
            co_return;
        }
    }
    // An empty gun with a maxAmmo of 7 and 20 in reserve gets one shell before the loop and five
    // in it, so it arrives here with 6 and LastShotgunBullet adds the seventh.
    EndShellLoading(*weapon, weapon->ammo >= capacity);
}

void ShootingController::LoadShell(WeaponInfo& weapon) {
    // Callers make sure that the reserve holds at least one shell. Nothing is saved here;
    // HideMagBullets does that at the end.
    weapon.SetAmmo(weapon.ammo + 1);
    weapon.DecreaseTotalAmmo(1);
    ShowAmmo(weapon);
}

void ShootingController::EndShellLoading(WeaponInfo& weapon, bool full) {
    weapsAnimations->FinishReloading();
    // The loop stops at one shell in reserve, so a gun with room left takes it here.
    if (!full && weapon.totalAmmo == 1) {
        if (shotgunEmpty) return FinishWithPump(weapon);
        return RunReloadPart(LastShotgunBullet(&weapon, false));
    }
    weapsManager->HoldWeapon(holdAfterReload);
    if (shotgunEmpty) return RunReloadPart(LastShotgunBullet(&weapon, true));

    shotgunReloading = false;
    weapsAnimations->FinishShotgunReloading(true);
    Run(HideMagBullets(weapon.magBullets, looseRoundsLinger));
}

void ShootingController::InterruptShellLoading(WeaponInfo& weapon) {
    if (shotgunEmpty) {
        // A gun that started empty still needs its pump, so it takes one more shell even when
        // interrupted.
        FinishWithPump(weapon);
    } else {
        weapsManager->HoldWeapon(holdAfterReload);
        Run(HideMagBullets(weapon.magBullets, lastShellLingers));
    }
    // After FinishWithPump, shotgunReloading is set again and keeps CanReload false; in the other
    // case the gun can fire at once.
    reloading = false;
    weapsAnimations->FinishReloading();
    weapsAnimations->FinishShotgunReloading(true);
}

void ShootingController::FinishWithPump(WeaponInfo& weapon) {
    // Cleared here already, so the routine below learns of the empty gun through its argument.
    shotgunEmpty = false;
    // Keeps the reload button from starting another reload on top of this one.
    shotgunReloading = true;
    RunReloadPart(LastShotgunBullet(&weapon, true));
    weapsAnimations->EmptyShotgunReload(weapon.maxAmmo - 1);
    weapsManager->HoldWeapon(holdForPump);
}

Routine ShootingController::LastShotgunBullet(WeaponInfo* weapon, bool empty) {
    co_await Seconds(shellSeconds);
    LoadShell(*weapon);
    weapsAnimations->FinishShotgunReloading(!empty);
    PlaySound(weapon->reloadSounds[ShellSound]);
    Run(HideMagBullets(weapon->magBullets, lastShellLingers));
    if (empty) {
        co_await Seconds(pumpDelay);
        PlaySound(weapon->reloadSounds[PumpSound]);
    }
    // Reached about 1.4 seconds after the start for an empty gun, and after 0.5 otherwise.
    reloading = shotgunReloading = shotgunEmpty = false;
}

Routine ShootingController::PlayShotgunSounds(SoundPtr sound, float seconds) {
    co_await Seconds(seconds);
    PlaySound(sound);
}

Routine ShootingController::HideMagBullets(Ref<Object> bullets, float seconds) {
    co_await Seconds(seconds);
    bullets->SetActive(false);
    SaveRounds();
}

}  // namespace corvadine
