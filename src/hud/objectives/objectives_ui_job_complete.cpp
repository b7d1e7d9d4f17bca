/*
 * Fills the job-complete panel and plays its closing sequence. ShowJobComplete sets the widgets,
 * shows the panel at scale zero and starts AnimateJobComplete, which awaits the sound, the pop-in,
 * the counting and the blinking one after another. It then either hides the panel itself or offers
 * the close buttons, and ends with a review prompt or an advert. The panel's shown state is shared
 * by these steps, so that hiding it early cuts the blinking short and keeps the close buttons
 * away.
 */
#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/menu/main_dialog.h"
#include "hud/game_hud.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/widget_effects.h"

namespace corvadine {
namespace {

constexpr Vec2 starsCentre{0, -72};
constexpr float starPitch = 22;

constexpr float soundDelaySeconds = 1;
constexpr float panelDelaySeconds = 1;
constexpr float popInSeconds = 1;
constexpr float countInterval = 0.1f;
/// A reward from this size on is counted up for longer.
constexpr int largeReward = 5000;
constexpr int smallRewardCounts = 20;
// At 0.1 s per count, 20 counts take 2 s and 30 take 3 s.
constexpr int largeRewardCounts = 30;
constexpr float rewardBlinkInterval = 0.3f;
// An even number of flips ends with the label enabled again; 12 flips of 0.3 s take 3.6 s.
constexpr int rewardBlinkFlips = 12;
/// From when the panel can be closed until the review prompt or an advert may come.
constexpr float admiringSeconds = 7;

// A team that is neither Cop nor Robber gets no sound.
void PlayFanfare(int team) {
    using enum GameController::AudioTypes;
    if (team == GameManager::Cop) GameController::Instance()->PlayAudio(copsMissionComplete, 1);
    if (team == GameManager::Robber) GameController::Instance()->PlayAudio(robbersMissionComplete, 1);
}

}  // namespace

void ObjectivesUI::ShowJobComplete(int team, Vec2 size, const std::string& title, const std::string& info,
                                   int starsFull, int starsEmpty, const std::string& starsInfo, int money,
                                   float autoHide) {
    jobCompleteImage->rect().SetSizeDelta(size);
    jobCompleteTitle->SetText(title);
    jobCompleteInfo->SetText(info);
    // With a total of 0 the star widgets are not touched and stay as HideJobComplete left them,
    // switched off.
    if (starsEmpty != 0) {
        ShowStars(*jobCompleteStarsClear, *jobCompleteStarsFull, starsEmpty, starsFull, starsCentre, starPitch);
        jobCompleteStarsInfo->SetText(starsInfo);
        jobCompleteStarsInfo->SetEnabled(true);
    }
    const GameManager& game = *GameManager::Instance();
    jobCompleteMoney->SetText("+" + Dollars(0));
    jobCompleteMoney->SetColor(PlayerIsCop() ? game.copBlue : game.robberGreen);
    jobCompleteMoney->SetEnabled(true);
    // Scale zero keeps the panel unseen until PopIn, about two seconds later, although
    // JobCompleteVisible is true from the next line on.
    jobCompleteImage->rect().SetScale(0);
    SetShown(*jobCompleteImage, true);
    Run(AnimateJobComplete(team, money, autoHide));
}

bool ObjectivesUI::JobCompleteVisible() const {
    return IsShown(*jobCompleteImage);
}

void ObjectivesUI::HideJobComplete() {
    SetShown(*jobCompleteImage, false);
    jobCompleteStarsClear->SetEnabled(false);
    jobCompleteStarsFull->SetEnabled(false);
    jobCompleteStarsInfo->SetEnabled(false);
    ShowJobCompleteCloseButtons(false);
}

void ObjectivesUI::ShowJobCompleteCloseButtons(bool shown) {
    SetShown(*jobCompletedClose1, shown);
    SetShown(*jobCompletedClose2, shown);
}

// For a reward below 5000 the steps before the panel can close take 1 + 1 + 1 + 2 + 3.6 = 8.6 s,
// and from 5000 on one second more.
Routine ObjectivesUI::AnimateJobComplete(int team, int money, float autoHide) {
    co_await Seconds(soundDelaySeconds);
    PlayFanfare(team);
    co_await Seconds(panelDelaySeconds);
    co_await PopIn(jobCompleteImage->rect(), popInSeconds);
    co_await CountUpReward(money);
    co_await BlinkReward();

    if (autoHide != 0) {
        co_await Seconds(autoHide);
        HideJobComplete();
    } else {
        // If the panel was hidden during the animation, its close buttons must not appear without
        // it.
        ShowJobCompleteCloseButtons(JobCompleteVisible());
        co_await Seconds(admiringSeconds);
    }
    // The advert gets its turn only when ShowReviewDialog returns false, so the two do not come
    // together.
    if (!GameController::Instance()->mainDialog->ShowReviewDialog()) GameManager::Instance()->TimeAdvertising();
}

Routine ObjectivesUI::CountUpReward(int money) {
    const int counts = money < largeReward ? smallRewardCounts : largeRewardCounts;
    for (int count = 1; count <= counts; ++count) {
        co_await Seconds(countInterval);
        // The division drops the remainder, so the last count writes the exact sum. For 5000 the
        // step is 166, the 29th count shows 4814 and the 30th shows 5000. Dividing first also
        // keeps the product from exceeding the reward.
        jobCompleteMoney->SetText("+" + Dollars(count == counts ? money : money / counts * count));
    }
}

Routine ObjectivesUI::BlinkReward() {
    for (int flip = 0; flip < rewardBlinkFlips && JobCompleteVisible(); ++flip) {
        co_await Seconds(rewardBlinkInterval);
        jobCompleteMoney->SetEnabled(!jobCompleteMoney->IsEnabled());
    }
    // The loop may stop after an odd number of flips when the panel is hidden, which would leave
    // the label off.
    jobCompleteMoney->SetEnabled(true);
}

}  // namespace corvadine
