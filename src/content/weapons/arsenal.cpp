#include "content/weapons/arsenal.h"

#include "content/weapons/weapon_models.h"
#include "content/weapons/weapon_shapes.h"
#include "net/model/mp_weapons_data.h"

namespace corvadine::content {
namespace {

using enum WeaponDesign::Kind;

constexpr std::array<WeaponDesign, MPWeaponsData::Count> designs{{
    {"Warden Pistol", Pistol, ServicePistol, 2, 4, 0.25f},
    {"Alley Pistol", Pistol, StreetPistol, 3, 4.5f, 0.33f},
    {"Mastiff Magnum", Pistol, HandCannon, 4, 13, 0.75f},
    {"Gnat SMG", Automatic, MachinePistol, 5, 3, 0.15f},
    {"Sentry SMG", Automatic, PoliceSubmachineGun, 6, 2.4f, 0.22f},
    {"Hush SMG", Automatic, SilencedSubmachineGun, 7, 2, 0.1f, true},
    {"Bootleg Drum Gun", Automatic, DrumGun, 8, 2.8f, 0.4f},
    {"Doorbell Shotgun", Shotgun, SawnOffShotgun, 9, 13, 0.95f},
    {"Breach Shotgun", Shotgun, RiotShotgun, 10, 10, 0.85f},
    {"Dune Rifle", Automatic, WoodenRifle, 12, 3.8f, 0.58f},
    {"Patrol Carbine", Automatic, Carbine, 13, 3, 0.45f},
    {"Heron Rifle", Automatic, CompactRifle, 14, 2.4f, 0.36f},
    {"Farsight Sniper", Rifle, SniperRifle, 15, 20, 1},
    {"Taser", Taser, StunGun, 1, 2, 0},
    {"Mule Rifle", Automatic, BattleRifle, 11, 4.2f, 0.66f},
    {"Grenade Launcher", Launcher, GrenadeLauncher, 16, 14, 1},
    {"Frag Grenade", Grenade, FragGrenade, 17, 0, 0},
    {"Stun Grenade", Grenade, StunGrenade, 18, 0, 0},
}};

}  // namespace

const WeaponDesign& DesignOf(int weaponIndex) {
    return designs.at(weaponIndex - 1);
}

const WeaponParts& PartsOf(int weaponIndex) {
    static const std::vector<WeaponParts> parts = [] {
        std::vector<WeaponParts> all;
        for (const WeaponDesign& design : designs) all.push_back(design.model());
        return all;
    }();
    return parts.at(weaponIndex - 1);
}

std::shared_ptr<const Mesh> WeaponMesh(int weaponIndex) {
    return PartsOf(weaponIndex).whole;
}

std::string_view WeaponName(int weaponIndex) {
    return DesignOf(weaponIndex).name;
}

}  // namespace corvadine::content
