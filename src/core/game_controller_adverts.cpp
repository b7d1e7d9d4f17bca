/*
 * Decides when a banner or a rewarded video may be offered, and grants the boost for a watched
 * one. Asking whether a video is available can itself request one, and the answer then stays no
 * until a later call finds it loaded and the wait over. CustomAdsManager calls GiveReward when the
 * service reports a reward.
 */
#include "core/custom_ads_manager.h"
#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/mode.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"

namespace corvadine {
namespace {

constexpr float secondsBetweenVideos = 60;

bool IsSpawnedInMultiplayer() {
    return InMultiplayer() && Multiplayer::Instance() && Multiplayer::Instance()->isSpawned;
}

}  // namespace

bool GameController::CanViewBannerAd() const {
    // The spawn test must come first, as the rest uses GameManager without checking that there is
    // one.
    return IsSpawnedInMultiplayer() && !GameManager::Instance()->playerCharacterInfo->IsAlive();
}

bool GameController::RewardsVideoAvailable() {
    if (!IsSpawnedInMultiplayer() || Time::Now() - delayRewardsVideo < secondsBetweenVideos) return false;
    const MPClient& client = *MPClient::Instance();
    if (!client.IsConnected() || !client.serverInfo || !client.serverInfo->allowRewardedAds) return false;
    if (!PlayerData::Instance()->multiplayerStats.NeedsBoost(GameManager::Instance()->playerTeam)) return false;

    CustomAdsManager& adverts = *CustomAdsManager::Instance();
    if (adverts.RewardedAvailable()) return true;
    if (Time::Now() - adverts.lastRewardedRequest > secondsBetweenVideos) {
        adverts.RequestRewardedAd();
        // Restarts the wait as well: a video requested at 200 s is not offered before 260, however
        // soon it loads.
        delayRewardsVideo = Time::Now();
    }
    return false;
}

void GameController::GiveReward() {
    MPClient& client = *MPClient::Instance();
    const GameManager* game = GameManager::Instance();
    if (!client.IsConnected() || !game) return;
    const int boosts =
        PlayerData::Instance()->multiplayerStats.BoostRewards(game->playerTeam, client.CurrentMsTimestamp());
    client.SendClientMessage(ClientCommand::VideoWatched, 1, boosts);
}

}  // namespace corvadine
