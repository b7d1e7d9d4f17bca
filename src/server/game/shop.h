#pragma once

#include "server/game/roster.h"

namespace corvadine::server {

/// Purchases, unlocks and the timed free rewards.
class Shop {
public:
    explicit Shop(Roster& roster) : roster(roster) {}

    /// `order` is a `ShopOrder`, and `id` a weapon or the negative of a `SpecialItem`.
    void OnOrder(Player& player, int order, int id);
    void OnClaim(Player& player, int rewardId);
    void OnVideoRequest(Player& player);
    void OnVideoWatched(Player& player);

private:
    Roster& roster;
};

}  // namespace corvadine::server
