/*
 * Builds the weapon tables and works out prices and round limits from them. A row gives a weapon's
 * numbers and, as traits, its exceptions, which `Weapon` turns into flags and the cops' discount.
 * A weapon's id is its place in the table, so the order of rows matters: the starter weapons and
 * the free rewards name weapons by these ids.
 */
#include "net/model/mp_weapons_data.h"

#include <algorithm>

#include "net/model/ids.h"

namespace corvadine {
namespace {

enum Trait { None = 0, FreeForCops = 1, FreeForRobbers = 2, CopsOnly = 4, NotSold = 8, NoMaster = 16 };

/// What sets one weapon apart; the rest follows from its traits.
struct WeaponRow {
    float damage;
    int magAmmo, magPrice, unlockPrice;
    float fireRate, reloadTime;
    // A row without traits is sold, open to both teams, free for neither and has `weaponMaster`
    // set.
    int traits = None;
};

constexpr MPWeaponInfo Weapon(const WeaponRow& row) {
    // Decides both the shop flag and the cops' discount, so a weapon off sale has no discount.
    const bool sold = !(row.traits & NotSold);
    return {.damage = row.damage,
            .magAmmo = row.magAmmo,
            .magPrice = row.magPrice,
            .unlockPrice = row.unlockPrice,
            .availableForRobbers = !(row.traits & CopsOnly),
            .freeForCops = (row.traits & FreeForCops) != 0,
            .freeForRobbers = (row.traits & FreeForRobbers) != 0,
            .multiplayerShop = sold,
            .fireRate = row.fireRate,
            .reloadTime = row.reloadTime,
            .weaponMaster = !(row.traits & NoMaster),
            .discountForCops = sold ? 50.0f : 0.0f};
}

// clang-format off

/// By weapon id, from the bare hands.
constexpr auto weaponRows = std::to_array<WeaponRow>({
    {.damage = 0, .magAmmo = 0, .magPrice = 0, .unlockPrice = 0, .fireRate = 0, .reloadTime = 0, .traits = NotSold},
    {.damage = 11, .magAmmo = 15, .magPrice = 90, .unlockPrice = 1900, .fireRate = 0.25f, .reloadTime = 3.5f,
     .traits = FreeForCops},
    {.damage = 11, .magAmmo = 15, .magPrice = 90, .unlockPrice = 1500, .fireRate = 0.25f, .reloadTime = 3.5f,
     .traits = FreeForRobbers},
    {.damage = 35, .magAmmo = 7, .magPrice = 160, .unlockPrice = 5000, .fireRate = 0.4f, .reloadTime = 3.5f},
    {.damage = 11, .magAmmo = 30, .magPrice = 180, .unlockPrice = 4200, .fireRate = 0.14f, .reloadTime = 3.5f,
     .traits = FreeForRobbers},
    {.damage = 11, .magAmmo = 30, .magPrice = 180, .unlockPrice = 4900, .fireRate = 0.13f, .reloadTime = 3},
    {.damage = 11, .magAmmo = 30, .magPrice = 180, .unlockPrice = 6000, .fireRate = 0.125f, .reloadTime = 3.5f},
    {.damage = 11, .magAmmo = 50, .magPrice = 240, .unlockPrice = 6900, .fireRate = 0.13f, .reloadTime = 3.5f},
    {.damage = 12.5f, .magAmmo = 7, .magPrice = 70, .unlockPrice = 2900, .fireRate = 1, .reloadTime = 1},
    {.damage = 12.5f, .magAmmo = 7, .magPrice = 70, .unlockPrice = 3900, .fireRate = 1, .reloadTime = 1,
     .traits = FreeForCops},
    {.damage = 13.33333f, .magAmmo = 30, .magPrice = 260, .unlockPrice = 6400, .fireRate = 0.13f, .reloadTime = 3.5f},
    {.damage = 13.33333f, .magAmmo = 30, .magPrice = 260, .unlockPrice = 6700, .fireRate = 0.13f, .reloadTime = 3.5f},
    {.damage = 13.33333f, .magAmmo = 30, .magPrice = 260, .unlockPrice = 10000, .fireRate = 0.13f, .reloadTime = 2.5f},
    {.damage = 90, .magAmmo = 7, .magPrice = 200, .unlockPrice = 10000, .fireRate = 2, .reloadTime = 3.5f},
    {.damage = 5, .magAmmo = 1, .magPrice = 100, .unlockPrice = 1500, .fireRate = 1, .reloadTime = 3,
     .traits = CopsOnly | FreeForCops | NoMaster},
    {.damage = 13.33333f, .magAmmo = 30, .magPrice = 260, .unlockPrice = 4000, .fireRate = 0.14f, .reloadTime = 3.5f},
    {.damage = 16.66667f, .magAmmo = 6, .magPrice = 800, .unlockPrice = 30000, .fireRate = 0.8f, .reloadTime = 0,
     .traits = NotSold},
    {.damage = 16.66667f, .magAmmo = 2, .magPrice = 700, .unlockPrice = 1400, .fireRate = 2, .reloadTime = 0,
     .traits = NotSold | NoMaster},
    {.damage = 16.66667f, .magAmmo = 2, .magPrice = 1000, .unlockPrice = 2000, .fireRate = 2, .reloadTime = 0,
     .traits = CopsOnly | NotSold | NoMaster},
});

// clang-format on

static_assert(weaponRows.size() == MPWeaponsData::Count + 1, "a row for the bare hands and one for each weapon id");

}  // namespace

// `constinit` demands that the table is made at compile time, so it is ready before any start-up
// code reads it. `Weapon` and the rows must therefore stay usable in constant expressions.
constinit const std::array<MPWeaponInfo, MPWeaponsData::Count + 1> MPWeaponsData::weapons = [] {
    std::array<MPWeaponInfo, MPWeaponsData::Count + 1> made;
    for (std::size_t id = 0; id < made.size(); ++id) made[id] = Weapon(weaponRows[id]);
    return made;
}();

// These entries bypass `Weapon` and its traits, so a field that a line doesn't name keeps the
// default of `MPWeaponInfo`.
constinit const std::array<MPWeaponInfo, 7> MPWeaponsData::sweapons = {{
    {},
    {.magAmmo = 2, .magPrice = 500, .multiplayerShop = true},
    {.magAmmo = 2, .magPrice = 2500, .multiplayerShop = true},
    {.magAmmo = 1, .magPrice = 1250, .multiplayerShop = true},
    {.magAmmo = 2, .magPrice = 100, .multiplayerShop = true},
    {.magAmmo = 2, .magPrice = 500, .multiplayerShop = true},
    {.magAmmo = 2},
}};

// Any other team gets false, so nothing is available to a player who has yet to choose.
bool MPWeaponInfo::IsAvailableFor(int team) const {
    return (team == robbersTeam && availableForRobbers) || (team == copsTeam && availableForCops);
}

// A price says nothing about availability: weapon 14 costs 100 here for robbers, whom
// `IsAvailableFor` turns down.
int MPWeaponInfo::MagPriceFor(int team) const {
    if (team != copsTeam) return freeForRobbers ? 0 : magPrice;
    if (freeForCops) return 0;
    // Weapon 3 costs cops 50 / 100 * 160 = 80, with any fraction cut off. Weapon 16 has no
    // discount and costs them the full 800.
    return discountForCops > 0 ? static_cast<int>(discountForCops / 100 * static_cast<float>(magPrice)) : magPrice;
}

int MPWeaponsData::ShopLimit(int id) {
    // `id` must lie within 0 to `Count`, as the index isn't checked.
    const int magazine = weapons[id].magAmmo;
    return IsSoldByTheRound(id) ? magazine : std::min(magazine * magazinesSold, mostRoundsSold);
}

// The allowance above `mostRoundsSold` is a magazine less one round, 29 for a magazine of 30. That
// is where one more magazine leads from a single round below the mark.
int MPWeaponsData::MostRoundsHeld(int id) {
    // A game starts with `mostRoundsSold` of some weapons.
    return IsSoldByTheRound(id) ? ShopLimit(id) : mostRoundsSold + weapons[id].magAmmo - 1;
}

}  // namespace corvadine
