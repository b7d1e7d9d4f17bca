#pragma once

#include <memory>
#include <vector>

#include "net/model/mp_weapons_data.h"
#include "platform/audio/sound.h"
#include "platform/scene/object.h"

namespace corvadine {

class Image;
class ParticleSystem;
class UiRect;
struct AnimatorController;

/// The weapon indexes that the rules single out.
namespace WeaponIndex {
inline constexpr int bareHands = 0;
inline constexpr int sniperRifle = 13;
inline constexpr int taser = MPWeaponsData::taser;
inline constexpr int grenadeLauncher = MPWeaponsData::grenadeLauncher;
inline constexpr int fragGrenade = MPWeaponsData::fragGrenade;
inline constexpr int stunGrenade = MPWeaponsData::stunGrenade;
}  // namespace WeaponIndex

/// One of the local player's weapons: how it looks in first person, what it does, and the rounds that he has for it.
struct WeaponInfo {
    enum class ProjectileType { None, TaserWire, GunGrenade };

    int weapIndex = 0;
    /// Its place in the weapons menu.
    int sortIndex = 0;
    /// The model; bare hands have none.
    Ref<Object> weapon;
    /// Which of the current hands hold it, and what they play meanwhile.
    int handSet = 0;
    std::shared_ptr<const AnimatorController> hController;
    /// Its tile in the weapons menu.
    Ref<UiRect> sprite;
    /// Its icon on the HUD.
    Ref<Image> spriteSmall;
    Ref<ParticleSystem> muzzleFlash;
    /// Loose rounds that show during a reload.
    Ref<Object> magBullets;

    ProjectileType projectileType = ProjectileType::None;
    /// The player owns it.
    bool available = false;
    /// The size of its magazine.
    int maxAmmo = 0;
    /// Seconds between shots.
    float fireRate = 0;
    /// For the taser, seconds.
    float damage = 0;
    float recoil = 0;
    float reachDistance = 150;

    Vec3 cameraOffset;
    float cameraFOV = 60;

    bool isShotgun = false;
    bool isTaser = false;
    bool isGrenadeGun = false;
    bool isGrenade = false;
    /// The server hears of each shot, rather than of a burst's start and end.
    bool singleShot = false;
    bool automatic = false;

    /// In the magazine, and in reserve.
    int ammo = 0;
    int totalAmmo = 0;

    /// One is drawn for each shot. A grenade has one for readying and one for the throw.
    std::vector<SoundPtr> shotSounds;
    /// A shotgun has one for the pump and one for a shell.
    std::vector<SoundPtr> reloadSounds;

    int GetAmmo() const { return ammo; }
    void SetAmmo(int rounds) { ammo = rounds; }
    void DecreaseAmmo(int rounds) { ammo -= rounds; }
    int GetTotalAmmo() const { return totalAmmo; }
    void SetTotalAmmo(int rounds) { totalAmmo = rounds; }
    void DecreaseTotalAmmo(int rounds) { totalAmmo -= rounds; }

    /// Shares out all the rounds carried: first the magazine, then the reserve.
    void Stow(int rounds) {
        ammo = std::min(rounds, maxAmmo);
        totalAmmo = rounds - ammo;
    }
};

}  // namespace corvadine
