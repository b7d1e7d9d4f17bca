#pragma once

#include <memory>
#include <string>

#include "platform/scene/singleton.h"

namespace corvadine {

class Advert;

/// The one place that talks to the advert service. When an advert is due is for its callers to say.
class CustomAdsManager final : public Singleton<CustomAdsManager> {
public:
    struct AdUnits {
        std::string interstitial;
        std::string banner;
        std::string rewarded;
    };

    CustomAdsManager();
    ~CustomAdsManager() override;

    AdUnits gameUnits;
    AdUnits testUnits;
    bool debugAds = false;

    /// Game time at which an interstitial was last shown, and a rewarded video last requested.
    float lastInterstitial = 0;
    float lastRewardedRequest = 0;

    void RequestInterstitialAd();
    /// Shows it now, or as soon as it has loaded.
    void ShowInterstitialAd();

    void ShowBannerAd();
    void HideBannerAd();

    void RequestRewardedAd();
    void ShowRewardedAd();
    bool RewardedAvailable() const;

private:
    void OnCreate() override;
    void Start() override;

    const AdUnits& Units() const { return debugAds ? testUnits : gameUnits; }
    void RequestBannerAd();

    void InterstitialOnAdLoaded();
    void InterstitialOnAdFailedToLoad();
    void BannerOnAdLoaded();
    void HandleRewardedAdFailedToShow();
    void HandleUserEarnedReward();

    std::shared_ptr<Advert> interstitial;
    std::shared_ptr<Advert> bannerView;
    std::shared_ptr<Advert> rewardedAd;
    /// The game runs on behind a video, and may ask for the next one meanwhile, which must not end this one.
    std::shared_ptr<Advert> shownRewardedAd;
    bool interstitialRequested = false;
    bool showInterstitial = false;
};

}  // namespace corvadine
