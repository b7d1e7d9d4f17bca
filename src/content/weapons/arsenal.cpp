/*
 * Keeps one table of weapon designs and answers for a weapon by its id. Ids start at 1 and rows at
 * 0, so `DesignOf` and `PartsOf` both subtract one, and the other two functions go through them.
 * The parts are built from the table in its own order, which is why one id finds a design and its
 * model alike. A row's position is therefore its id: moving a row renumbers weapons, while the
 * menu's order is free to change through `sortIndex`.
 */
#include "content/weapons/arsenal.h"

#include "content/weapons/weapon_models.h"
#include "content/weapons/weapon_shapes.h"
#include "net/model/mp_weapons_data.h"

namespace corvadine::content {
namespace {

using enum WeaponDesign::Kind;

// clang-format off

/// By weapon id, from 1.
constexpr auto designs = std::to_array<WeaponDesign>({
    {.name = "Warden Pistol", .kind = Pistol, .model = ServicePistol, .sortIndex = 2, .recoil = 4, .calibre = 0.25f},
    {.name = "Alley Pistol", .kind = Pistol, .model = StreetPistol, .sortIndex = 3, .recoil = 4.5f, .calibre = 0.33f},
    {.name = "Mastiff Magnum", .kind = Pistol, .model = HandCannon, .sortIndex = 4, .recoil = 13, .calibre = 0.75f},
    {.name = "Gnat SMG", .kind = Automatic, .model = MachinePistol, .sortIndex = 5, .recoil = 3, .calibre = 0.15f},
    {.name = "Sentry SMG", .kind = Automatic, .model = PoliceSubmachineGun,
     .sortIndex = 6, .recoil = 2.4f, .calibre = 0.22f},
    {.name = "Hush SMG", .kind = Automatic, .model = SilencedSubmachineGun,
     .sortIndex = 7, .recoil = 2, .calibre = 0.1f, .silenced = true},
    {.name = "Bootleg Drum Gun", .kind = Automatic, .model = DrumGun, .sortIndex = 8, .recoil = 2.8f, .calibre = 0.4f},
    {.name = "Doorbell Shotgun", .kind = Shotgun, .model = SawnOffShotgun,
     .sortIndex = 9, .recoil = 13, .calibre = 0.95f},
    {.name = "Breach Shotgun", .kind = Shotgun, .model = RiotShotgun, .sortIndex = 10, .recoil = 10, .calibre = 0.85f},
    {.name = "Dune Rifle", .kind = Automatic, .model = WoodenRifle, .sortIndex = 12, .recoil = 3.8f, .calibre = 0.58f},
    {.name = "Patrol Carbine", .kind = Automatic, .model = Carbine, .sortIndex = 13, .recoil = 3, .calibre = 0.45f},
    {.name = "Heron Rifle", .kind = Automatic, .model = CompactRifle,
     .sortIndex = 14, .recoil = 2.4f, .calibre = 0.36f},
    {.name = "Farsight Sniper", .kind = Rifle, .model = SniperRifle, .sortIndex = 15, .recoil = 20, .calibre = 1},
    {.name = "Taser", .kind = Taser, .model = StunGun, .sortIndex = 1, .recoil = 2, .calibre = 0},
    {.name = "Mule Rifle", .kind = Automatic, .model = BattleRifle, .sortIndex = 11, .recoil = 4.2f, .calibre = 0.66f},
    {.name = "Grenade Launcher", .kind = Launcher, .model = GrenadeLauncher,
     .sortIndex = 16, .recoil = 14, .calibre = 1},
    {.name = "Frag Grenade", .kind = Grenade, .model = FragGrenade, .sortIndex = 17, .recoil = 0, .calibre = 0},
    {.name = "Stun Grenade", .kind = Grenade, .model = StunGrenade, .sortIndex = 18, .recoil = 0, .calibre = 0},
});

// clang-format on

static_assert(designs.size() == MPWeaponsData::Count, "a design for each weapon id");

}  // namespace

// Id 1 gives the first row and id 14 the Taser, although that comes first in the menu. An id
// outside the table throws `std::out_of_range`; 0 does too, as -1 turns into a huge unsigned
// index.
const WeaponDesign& DesignOf(int weaponIndex) {
    return designs.at(weaponIndex - 1);
}

// The first call builds the models of all the weapons, so it costs far more than later ones; make
// it where a pause does no harm. The list is a constant that lives as long as the program, so
// references into it stay good. A bad id throws, but only after the list has been built.
const WeaponParts& PartsOf(int weaponIndex) {
    static const std::vector<WeaponParts> parts = [] {
        std::vector<WeaponParts> all;
        for (const WeaponDesign& design : designs) all.push_back(design.model());
        return all;
    }();
    return parts.at(weaponIndex - 1);
}

// Shares ownership of the mesh in the list, so holding it makes no second copy of the geometry.
std::shared_ptr<const Mesh> WeaponMesh(int weaponIndex) {
    return PartsOf(weaponIndex).whole;
}

// The view points at a string literal in the table, so it can be kept for as long as the program
// runs.
std::string_view WeaponName(int weaponIndex) {
    return DesignOf(weaponIndex).name;
}

}  // namespace corvadine::content
