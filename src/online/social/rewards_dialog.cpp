/*
 * Lays out the reward tiles with the video button and keeps the tiles current on two clocks.
 * Update redraws the plain tiles each second and the boosted ones at a shorter interval, both
 * counted from the client's own update times. WatchVideoPressed asks the server for a video, and
 * ShowRewardedVideo starts the ad when it is called in turn.
 */
#include "online/social/rewards_dialog.h"

#include "core/custom_ads_manager.h"
#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "online/social/reward_item_info.h"

namespace corvadine {
namespace {

constexpr float plainHeight = 190;
constexpr float videoHeight = 250;
constexpr Color videoReadyColor = Color::Hex(0x25AD00);
constexpr Color videoLoadingColor{0.41f, 0.41f, 0.41f};
constexpr float videoPatienceSeconds = 5;

constexpr float redrawInterval = 1;
// Derived from the rate, so that a boosted tile is redrawn boostedRate times a second.
constexpr float boostedRedrawInterval = redrawInterval / MPPlayerStats::boostedRate;

}  // namespace

void RewardsDialog::Validate(Wiring& wiring) const {
    wiring.Require(mainRect && watchVideoButton && watchVideoButtonText, "a widget");
    wiring.RequireCount(rewardsList, MPRewardsData::Count, "rewardsList");
}

/// The tiles are redrawn in step with the client's count.
void RewardsDialog::OnEnable() {
    lastUpdate = MPClient::Instance()->lastEverySecondUpdate;
    lastBoostedUpdate = MPClient::Instance()->lastEveryQuarterUpdate;
}

void RewardsDialog::Update() {
    if (Time::Now() - lastUpdate >= redrawInterval) {
        // The clock restarts from now instead of moving on by one interval, so a long frame causes
        // one redraw and no burst of late ones.
        lastUpdate = Time::Now();
        RedrawTiles(false);
    }
    if (Time::Now() - lastBoostedUpdate >= boostedRedrawInterval) {
        lastBoostedUpdate = Time::Now();
        RedrawTiles(true);
    }
}

void RewardsDialog::RedrawTiles(bool boosted) {
    for (RewardItemInfo* tile : rewardsList) {
        // The boost is asked for at each redraw, so a tile changes clocks by itself when its boost
        // begins or ends.
        if (tile->IsBoosted() == boosted) tile->UpdateRewardInfo();
    }
}

void RewardsDialog::Show() {
    // The rewards have to be brought up to the current time before the tiles read them.
    PlayerData::Instance()->multiplayerStats.UpdateClientRewards(MPClient::Instance()->CurrentMsTimestamp());
    for (RewardItemInfo* tile : rewardsList) tile->UpdateRewardInfo();

    const bool offersVideo = GameController::Instance()->RewardsVideoAvailable();
    mainRect->SetHeight(offersVideo ? videoHeight : plainHeight);
    SetShown(*watchVideoButton, offersVideo);
    // Laying the dialog out again during the wait must not make the button look ready, as a press
    // would still be ignored.
    if (!AwaitsVideo()) {
        watchVideoButton->SetColor(videoReadyColor);
        watchVideoButtonText->SetText("WATCH\nVIDEO");
    }
    object().SetActive(true);
}

void RewardsDialog::CheckIfFull() const {
    for (const RewardItemInfo* tile : rewardsList) tile->CheckIfFull();
}

bool RewardsDialog::HaveVideo() const {
    return IsShown(*watchVideoButton);
}

bool RewardsDialog::AwaitsVideo() const {
    // Only time ends the wait: after a request at 60 s it lasts up to and including 65 s, then the
    // button can be pressed again.
    return Time::Now() - waitingVideoResponse <= videoPatienceSeconds;
}

void RewardsDialog::WatchVideoPressed() {
    if (AwaitsVideo() || !GameController::Instance()->RewardsVideoAvailable()) return;
    waitingVideoResponse = Time::Now();
    watchVideoButton->SetColor(videoLoadingColor);
    watchVideoButtonText->SetText("loading\n...");
    MPClient::Instance()->SendClientMessage(ClientCommand::RequestVideo, 1);
}

void RewardsDialog::ShowRewardedVideo() {
    CustomAdsManager::Instance()->ShowRewardedAd();
}

}  // namespace corvadine
