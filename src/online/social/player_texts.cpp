/*
 * Looks up players in the client's list and turns their data into label text. The raw name passes
 * through Literal in NameOf, and ColoredNameOf builds on that. StatusOf puts its optional parts in
 * front of the rank, so a player with neither loot nor wanted time gets the rank alone.
 */
#include "online/social/player_texts.h"

#include "core/game_controller.h"
#include "core/game_manager.h"
#include "hud/game_hud.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"

namespace corvadine {

MPPlayerData& PlayerOf(int player) {
    return MPClient::Instance()->playersList.Player(player);
}

bool IsConnected(int player) {
    return MPClient::Instance()->playersList.IsConnected(player);
}

std::string NameOf(const MPPlayerData& player) {
    return Literal(player.mpPlayerInfo.playerName);
}

std::string ColoredNameOf(const MPPlayerData& player) {
    return Colored(NameOf(player), player.playerColor);
}

std::string RankOf(const MPPlayerData& player) {
    const MPPlayerInfo& info = player.mpPlayerInfo;
    return fmt::format("{} {}", MPClient::LevelBadgesSprites(info.levelBadges), info.playerLevel);
}

std::string StatusOf(const MPPlayerData& player) {
    std::string status;
    if (player.mpPlayerInfo.playerTeam == robbersTeam && player.heistMoney > 0) {
        // The format alone would round to nearest; cutting the fraction first shows 1999.6 as
        // $1999 and never more than he carries.
        const std::string loot = fmt::format("${:.0f}", std::trunc(player.heistMoney));
        status += fmt::format("<sprite=11>{} ", Colored(loot, GameManager::Instance()->robberGreen));
    }
    if (PlayerIsCop() && player.GetWantedTime() > 0)
        status += fmt::format("<sprite=1>{} ", GameController::TimeToString(player.GetWantedTime(), false));
    return status + RankOf(player);
}

}  // namespace corvadine
