/*
 * Decides what a player may buy, unlock or claim, and sends the answer back through the roster.
 * Orders are checked against the weapon tables and the player's inventory, and claims against the
 * reward table and the time. Money is taken only after the other checks have passed, and goods are
 * added only after the money.
 */
#include "server/game/shop.h"

#include <utility>

#include "platform/base/lists.h"

namespace corvadine::server {
namespace {

bool IsOnSale(const MPWeaponInfo& row, const Player& player) {
    return row.multiplayerShop && row.IsAvailableFor(player.Team());
}

/// These two return a `ShopAnswer`.
int SellItem(Player& player, SpecialItem item) {
    const MPWeaponInfo& row = MPWeaponsData::sweapons[static_cast<int>(item)];
    Inventory& inventory = player.inventory;
    // For a special item `magAmmo` is the most that can be held: with 5 in the row, a player who
    // has 5 is refused a sixth.
    if (!IsOnSale(row, player) || inventory.Count(item) >= row.magAmmo) return ShopAnswer::Refused;
    if (!inventory.Spend(row.MagPriceFor(player.Team()))) return ShopAnswer::Refused;
    inventory.Add(item, 1);
    return ShopAnswer::Granted;
}

int SellWeapon(Player& player, int order, int weapon) {
    const MPWeaponInfo& row = MPWeaponsData::weapons[weapon];
    Inventory& inventory = player.inventory;
    const bool unlocks = !inventory.Owns(weapon);
    // The order must fit what the player owns. A repeated `Unlock` is refused rather than paid for
    // again, and `Buy` does not work on a weapon that is still locked.
    if (!IsOnSale(row, player) || order != (unlocks ? ShopOrder::Unlock : ShopOrder::Buy)) return ShopAnswer::Refused;
    if (!inventory.Spend(unlocks ? row.unlockPrice : row.MagPriceFor(player.Team()))) return ShopAnswer::Refused;
    // A new weapon comes loaded and with a spare magazine.
    inventory.AddRounds(weapon, unlocks ? 2 * row.magAmmo : row.magAmmo);
    return unlocks ? ShopAnswer::Unlocked : ShopAnswer::Granted;
}

/// What would not fit is lost whole.
void Give(Inventory& inventory, const MPRewardInfo& reward) {
    const bool isDrugs = reward.weaponId == 0;
    const int held = isDrugs ? inventory.Count(SpecialItem::Drugs) : std::max(inventory.Rounds(reward.weaponId), 0);
    // With a limit of 100 and a reward of 30, a player holding 70 ends at 100, and one holding 71
    // gets nothing.
    if (held > reward.maxAmmo - reward.rewardAmmo) return;
    if (isDrugs) return inventory.Add(SpecialItem::Drugs, reward.rewardAmmo);
    inventory.AddRounds(reward.weaponId, reward.rewardAmmo);
}

}  // namespace

void Shop::OnOrder(Player& player, int order, int id) {
    int answer = ShopAnswer::Refused;
    if (id > 0 && id <= MPWeaponsData::Count) answer = SellWeapon(player, order, id);
    // Zero falls in neither range and stays refused. With four rows in `sweapons`, the ids -1 to
    // -3 pass.
    if (id < 0 && id > -Count(MPWeaponsData::sweapons) && order == ShopOrder::Buy) {
        answer = SellItem(player, static_cast<SpecialItem>(-id));
    }
    roster.Tell(player, ServerCommand::ShopAnswer, answer, id);
}

void Shop::OnClaim(Player& player, int rewardId) {
    // A client counts the wait down by itself, and may get to its end a moment early.
    constexpr int graceSeconds = 5;
    const bool granted = HasIndex(MPRewardsData::rewards, rewardId) &&
                         MPRewardsData::rewards[rewardId].IsAvailableFor(player.Team()) &&
                         player.inventory.IsRewardReady(rewardId, roster.UnixTime() + graceSeconds);
    if (granted) {
        Give(player.inventory, MPRewardsData::rewards[rewardId]);
        // The wait starts again even if `Give` found no room. It runs from the real time, without
        // the grace.
        player.inventory.RestartReward(rewardId, roster.UnixTime());
    }
    roster.Tell(player, ServerCommand::RewardAnswer, granted ? ShopAnswer::Granted : ShopAnswer::Refused, rewardId);
}

void Shop::OnVideoRequest(Player& player) {
    player.watchingVideo = true;
    roster.Tell(player, ServerCommand::ShowVideo);
}

// Clearing the flag as it is read makes one request worth one boost at most, however often the
// client reports.
void Shop::OnVideoWatched(Player& player) {
    // The boosts are worked out here as the client does it, rather than taken from his report.
    if (std::exchange(player.watchingVideo, false)) player.inventory.BoostRewards(roster.UnixTime());
}

}  // namespace corvadine::server
