/*
 * Turns requests for interstitial, banner and rewarded adverts into calls on the advert service,
 * and the service's signals back into game state. A request replaces the held advert and connects
 * its signals, whose handlers later show, hide or drop it. An interstitial wanted before it has
 * loaded is remembered and shown on arrival, whereas a rewarded video that is not ready is simply
 * not shown. Rewarded results also set the clock in GameController by which the next video is
 * offered.
 */
#include "core/custom_ads_manager.h"

#include "core/game_controller.h"
#include "hud/dialogs/dialogs_ui.h"
#include "online/social/rewards_dialog.h"
#include "platform/scene/time.h"
#include "platform/services/adverts.h"

namespace corvadine {
namespace {

/// After a video that would not play, this much of the wait for the next one is waived.
constexpr float failedVideoCreditSeconds = 40;

/// The dialog may be closed, or the city gone, by the time that an advert answers.
void RefreshRewardsDialog() {
    const DialogsUI* dialogs = DialogsUI::Instance();
    if (dialogs && dialogs->rewardsDialog->IsLive()) dialogs->rewardsDialog->Show();
}

}  // namespace

CustomAdsManager::CustomAdsManager() = default;
CustomAdsManager::~CustomAdsManager() = default;

void CustomAdsManager::OnCreate() {
    KeepAcrossScenes(object());
}

void CustomAdsManager::Start() {
    Adverts::Current().SetConsent(true);
}

void CustomAdsManager::RequestInterstitialAd() {
    // Stays set until the advert loads or fails, so that repeated calls of ShowInterstitialAd
    // meanwhile do not start a second request.
    interstitialRequested = true;
    interstitial = Adverts::Current().Request(AdvertFormat::Interstitial, Units().interstitial);
    interstitial->loaded.Connect(*this, [this] { InterstitialOnAdLoaded(); });
    interstitial->failedToLoad.Connect(*this, [this] { InterstitialOnAdFailedToLoad(); });
    interstitial->closed.Connect(*this, [this] { interstitial.reset(); });
}

void CustomAdsManager::ShowInterstitialAd() {
    // The flag says both that nothing can be shown now and that an advert is still wanted, for the
    // loaded handler to act on.
    showInterstitial = !interstitial || !interstitial->IsLoaded();
    if (!showInterstitial) {
        interstitial->Show();
        lastInterstitial = Time::Now();
    } else if (!interstitialRequested) {
        RequestInterstitialAd();
    }
}

void CustomAdsManager::InterstitialOnAdLoaded() {
    interstitialRequested = false;
    if (showInterstitial) ShowInterstitialAd();
}

void CustomAdsManager::InterstitialOnAdFailedToLoad() {
    interstitialRequested = showInterstitial = false;
}

void CustomAdsManager::RequestBannerAd() {
    bannerView = Adverts::Current().Request(AdvertFormat::Banner, Units().banner);
    bannerView->loaded.Connect(*this, [this] { BannerOnAdLoaded(); });
}

void CustomAdsManager::ShowBannerAd() {
    if (bannerView) {
        bannerView->Show();
    } else {
        RequestBannerAd();
    }
}

void CustomAdsManager::HideBannerAd() {
    if (bannerView) bannerView->Hide();
}

void CustomAdsManager::BannerOnAdLoaded() {
    // The player may have been revived while the banner was loading.
    if (!GameController::Instance()->CanViewBannerAd()) HideBannerAd();
}

void CustomAdsManager::RequestRewardedAd() {
    lastRewardedRequest = Time::Now();
    rewardedAd = Adverts::Current().Request(AdvertFormat::Rewarded, Units().rewarded);
    rewardedAd->failedToShow.Connect(*this, [this] { HandleRewardedAdFailedToShow(); });
    rewardedAd->rewardEarned.Connect(*this, [this] { HandleUserEarnedReward(); });
    rewardedAd->closed.Connect(*this, RefreshRewardsDialog);
}

void CustomAdsManager::ShowRewardedAd() {
    if (!RewardedAvailable()) return;
    shownRewardedAd = rewardedAd;
    shownRewardedAd->Show();
}

bool CustomAdsManager::RewardedAvailable() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

void CustomAdsManager::HandleRewardedAdFailedToShow() {
    rewardedAd.reset();
    // Dating the clock back shortens the wait: a failure at 100 s stores 60, so the 60 s that
    // RewardsVideoAvailable asks for are over at 120 rather than 160.
    GameController::Instance()->delayRewardsVideo = Time::Now() - failedVideoCreditSeconds;
    RefreshRewardsDialog();
}

void CustomAdsManager::HandleUserEarnedReward() {
    rewardedAd.reset();
    GameController::Instance()->delayRewardsVideo = Time::Now();
    GameController::Instance()->GiveReward();
    RefreshRewardsDialog();
}

}  // namespace corvadine
