#pragma once

#include <vector>

#include "hud/widget_types.h"
#include "platform/scene/component.h"

namespace corvadine {

class RewardItemInfo;

/// The timed free rewards of multiplayer, and the video that speeds their timers up.
class RewardsDialog final : public Component {
public:
    /// Also lays an open dialog out afresh.
    void Show();
    void CheckIfFull() const;
    /// It is laid out with the video button.
    bool HaveVideo() const;
    void WatchVideoPressed();
    /// The server has allowed the video.
    void ShowRewardedVideo();

    Ref<UiRect> mainRect;
    Ref<Image> watchVideoButton;
    Ref<Label> watchVideoButtonText;
    std::vector<Ref<RewardItemInfo>> rewardsList;

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void Update() override;

    void RedrawTiles(bool boosted);
    bool AwaitsVideo() const;

    float lastUpdate = 0;
    float lastBoostedUpdate = 0;
    /// The time of the last request for a video.
    float waitingVideoResponse = 0;
};

}  // namespace corvadine
