#pragma once

#include <array>

namespace corvadine {

/// What a weapon or a special item does and costs in multiplayer.
struct MPWeaponInfo {
    /// Per bullet or pellet; for the taser, the seconds that it holds.
    float damage = 0;
    /// Rounds in a magazine; for a special item, the most that a player may carry.
    int magAmmo = 0;
    int magPrice = 0;
    int unlockPrice = 0;
    bool availableForRobbers = true;
    bool availableForCops = true;
    bool freeForCops = false;
    bool freeForRobbers = false;
    bool multiplayerShop = false;
    /// Seconds between two shots.
    float fireRate = 0;
    float reloadTime = 0;
    /// Counts for the weapon-master achievement.
    bool weaponMaster = false;
    /// The percentage of `magPrice` that cops pay; 0 means all of it.
    float discountForCops = 0;

    bool IsAvailableFor(int team) const;
    int MagPriceFor(int team) const;
};

/// The multiplayer economy, which the shop tiles and the server must agree on.
struct MPWeaponsData {
    /// The weapons that take ammunition, ids 1 to 18. Arrays of this length are indexed by weapon id - 1.
    static constexpr int Count = 18;

    static constexpr int taser = 14;
    static constexpr int grenadeLauncher = 16;
    static constexpr int fragGrenade = 17;
    static constexpr int stunGrenade = 18;

    /// By weapon id; 0 is the bare hands.
    static const std::array<MPWeaponInfo, Count + 1> weapons;
    /// By `SpecialItem`; entry 0 is empty.
    static const std::array<MPWeaponInfo, 7> sweapons;

    /// The shop sells a weapon's ammunition up to this many magazines, but never past `mostRoundsSold`.
    static constexpr int magazinesSold = 20;
    static constexpr int mostRoundsSold = 990;

    static constexpr bool IsWeaponOrHands(int id) { return id >= 0 && id <= Count; }
    /// The launcher and the grenades keep all their rounds in the magazine, and are bought one round at a time.
    static constexpr bool IsSoldByTheRound(int id) { return id >= grenadeLauncher; }
    /// What the shop stops selling at. Below it, a whole magazine more may still be bought.
    static int ShopLimit(int id);
    /// The most rounds of a weapon, 1 to `Count`, that a player can come to hold.
    static int MostRoundsHeld(int id);
};

}  // namespace corvadine
