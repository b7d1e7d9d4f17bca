#include "net/model/mp_weapons_data.h"

#include "net/model/ids.h"

namespace corvadine {
namespace {

enum Trait { None = 0, FreeForCops = 1, FreeForRobbers = 2, CopsOnly = 4, NotSold = 8, NoMaster = 16 };

constexpr MPWeaponInfo Weapon(float damage, int magAmmo, int magPrice, int unlockPrice, float fireRate,
                              float reloadTime, int traits = None) {
    const bool sold = !(traits & NotSold);
    return {.damage = damage,
            .magAmmo = magAmmo,
            .magPrice = magPrice,
            .unlockPrice = unlockPrice,
            .availableForRobbers = !(traits & CopsOnly),
            .freeForCops = (traits & FreeForCops) != 0,
            .freeForRobbers = (traits & FreeForRobbers) != 0,
            .multiplayerShop = sold,
            .fireRate = fireRate,
            .reloadTime = reloadTime,
            .weaponMaster = !(traits & NoMaster),
            .discountForCops = sold ? 50.0f : 0.0f};
}

}  // namespace

constinit const std::array<MPWeaponInfo, MPWeaponsData::Count + 1> MPWeaponsData::weapons = {
    Weapon(0, 0, 0, 0, 0, 0, NotSold),
    Weapon(11, 15, 90, 1900, 0.25f, 3.5f, FreeForCops),
    Weapon(11, 15, 90, 1500, 0.25f, 3.5f, FreeForRobbers),
    Weapon(35, 7, 160, 5000, 0.4f, 3.5f),
    Weapon(11, 30, 180, 4200, 0.14f, 3.5f, FreeForRobbers),
    Weapon(11, 30, 180, 4900, 0.13f, 3),
    Weapon(11, 30, 180, 6000, 0.125f, 3.5f),
    Weapon(11, 50, 240, 6900, 0.13f, 3.5f),
    Weapon(12.5f, 7, 70, 2900, 1, 1),
    Weapon(12.5f, 7, 70, 3900, 1, 1, FreeForCops),
    Weapon(13.33333f, 30, 260, 6400, 0.13f, 3.5f),
    Weapon(13.33333f, 30, 260, 6700, 0.13f, 3.5f),
    Weapon(13.33333f, 30, 260, 10000, 0.13f, 2.5f),
    Weapon(90, 7, 200, 10000, 2, 3.5f),
    Weapon(5, 1, 100, 1500, 1, 3, CopsOnly | FreeForCops | NoMaster),
    Weapon(13.33333f, 30, 260, 4000, 0.14f, 3.5f),
    Weapon(16.66667f, 6, 800, 30000, 0.8f, 0, NotSold),
    Weapon(16.66667f, 2, 700, 1400, 2, 0, NotSold | NoMaster),
    Weapon(16.66667f, 2, 1000, 2000, 2, 0, CopsOnly | NotSold | NoMaster),
};

constinit const std::array<MPWeaponInfo, 7> MPWeaponsData::sweapons = {{
    {},
    {.magAmmo = 2, .magPrice = 500, .multiplayerShop = true},
    {.magAmmo = 2, .magPrice = 2500, .multiplayerShop = true},
    {.magAmmo = 1, .magPrice = 1250, .multiplayerShop = true},
    {.magAmmo = 2, .magPrice = 100, .multiplayerShop = true},
    {.magAmmo = 2, .magPrice = 500, .multiplayerShop = true},
    {.magAmmo = 2},
}};

bool MPWeaponInfo::IsAvailableFor(int team) const {
    return (team == robbersTeam && availableForRobbers) || (team == copsTeam && availableForCops);
}

int MPWeaponInfo::MagPriceFor(int team) const {
    if (team != copsTeam) return freeForRobbers ? 0 : magPrice;
    if (freeForCops) return 0;
    return discountForCops > 0 ? static_cast<int>(discountForCops / 100 * static_cast<float>(magPrice)) : magPrice;
}

}  // namespace corvadine
