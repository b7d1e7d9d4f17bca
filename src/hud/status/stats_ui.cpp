/*
 * Shows and hides the player's status as a whole, and draws health, armour, heist money, the
 * shooting warning and the kill reward. The last known armour, wanted level and heist money are
 * kept while the HUD is hidden, so ShowStats can rebuild it without asking for them again. The
 * timed effects are routines held by handles: a new warning, reward or money blink replaces the
 * running one, while the drug pulse is left to run on.
 */
#include "hud/status/stats_ui.h"

#include "core/game_manager.h"
#include "core/multiplayer.h"
#include "hud/game_hud.h"
#include "hud/shop/weaps_stats_ui.h"
#include "hud/widget_effects.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/weapons/shooting_controller.h"

namespace corvadine {
namespace {

constexpr Color healthColor = Color::Bytes(171, 0, 0);
constexpr float darkestDrugsRed = 120.f / 255;
constexpr float drugsPulsePerSecond = 1.3f;
constexpr float barHeight = 20;
constexpr float fullBarWidth = 100;

constexpr Vec2 oneDigitHeistPanelSize{105, 64};
constexpr float heistDigitWidth = 10.2f;
constexpr float heistBlinkInterval = 0.25f;
constexpr float heistBlinkSeconds = 2;

constexpr float warningHoldSeconds = 1;
constexpr float killRewardSeconds = 3;
constexpr float killRewardFadeSeconds = 2;
constexpr float killRewardStartHeight = 24;
constexpr float killRewardRisePerSecond = 15;

// A bar is one unit wide per point, from 0 to 100, so a value of 130 still draws 100 wide.
void SetBar(Image& bar, float value) {
    bar.rect().SetSizeDelta({Clamp(value, 0, fullBarWidth), barHeight});
}

}  // namespace

void StatsUI::Validate(Wiring& wiring) const {
    wiring.Require(playerController && playerPosition && canvas, "playerController, playerPosition or canvas");
    wiring.Require(vitals && healthUI && armourUI && playerMoney, "a widget of the vitals");
    wiring.Require(wantedStats && wantedStars && wantedStars2 && wantedTimeText, "a widget of the wanted panel");
    wiring.Require(heistMoney && heistMoneyText, "a widget of the heist money");
    wiring.Require(killRewardText && shootingWarning, "killRewardText or shootingWarning");
    wiring.Require(carFuelBgImage && carFuelValImage, "a widget of the fuel gauge");
    wiring.Require(bloodScreen && electricScreen && blindScreen && diedText, "an overlay");
    wiring.RequireCount(shotsDirImages, shotIndicatorCount, "shotsDirImages");
    wiring.Require(mpKilledBy && mpKilledByWeap && mpKilledByName, "a widget of the killed-by panel");
    wiring.Require(waitForRevive && waitForReviveText, "a widget of the revive panel");
}

void StatsUI::ShowStats() {
    // This has to come before the wanted panel is shown below, because ShowWantedStats does
    // nothing while uiVisible is false.
    uiVisible = true;
    vitals->SetActive(true);
    healthUI->SetColor(healthColor);
    if (armour > 0) SetShown(*armourUI, true);
    if (InSingleplayer() && wantedLevel != 0) ShowWantedStats(WantedDisplay::Stars);
    if (InMultiplayer() && Multiplayer::Instance()->PlayerWantedTime() > 0) ShowWantedStats(WantedDisplay::Countdown);
    WeapsStatsUI::Instance()->ShowWeapsStats();
    ShowHeistMoney();
}

void StatsUI::HideStats() {
    uiVisible = false;
    vitals->SetActive(false);
    SetShown(*armourUI, false);
    SetShown(*shootingWarning, false);
    HideWantedStats();
    WeapsStatsUI::Instance()->HideWeapsStats();
    HideHeistMoney();
    ShootingController* shooting = ShootingController::Instance();
    // A sniper scope would otherwise stay on the screen after the rest of the HUD is gone.
    if (shooting && shooting->ScopeActive()) shooting->HideSniperScope();
}

void StatsUI::UpdateHealth(float newHealth, float newArmour) {
    // Visibility changes only when the old or the new armour is zero or less: 0 to 40 shows the
    // bar and 40 to 0 hides it. A drop from 50 to 30 changes the width alone, so a bar that
    // HideStats hid stays hidden. The test needs the old value, so it runs before the field is
    // overwritten.
    if (newArmour <= 0 || armour <= 0) SetShown(*armourUI, newArmour > 0);
    armour = newArmour;
    SetBar(*healthUI, newHealth);
    SetBar(*armourUI, newArmour);
}

void StatsUI::AnimateDrugsEffect() {
    // Calls during a pulse change nothing, since the running routine reads the drugged time itself
    // and goes on until it is used up.
    if (!drugsAnimation) drugsAnimation = Run(DrugsAnimation());
}

Routine StatsUI::DrugsAnimation() {
    float red = healthColor.r;
    float direction = 1;
    while (playerController->playerCharacterInfo->drugged > 0) {
        red += direction * drugsPulsePerSecond * Time::Delta();
        // Red swings between about 0.47 and 1, which takes some 0.4 seconds each way. The
        // direction is set and not flipped, so a long frame that overshoots a limit cannot make it
        // turn twice and get stuck there.
        if (red >= 1) direction = -1;
        if (red <= darkestDrugsRed) direction = 1;
        healthUI->SetColor({red, 0, 0});
        co_await NextFrame();
    }
    healthUI->SetColor(healthColor);
}

void StatsUI::SetHeistMoney(int money, bool animate) {
    heistMoneyText->SetColor(GameManager::Instance()->robberGreen);
    heistMoneyText->SetText(Dollars(money));
    // The panel widens with the digits of the plain number: 12500 has four beyond the first, which
    // makes it 105 + 40.8 = 145.8 wide. An amount of 0 still has one digit, so the count cannot go
    // below zero.
    const auto extraDigits = static_cast<float>(std::to_string(money).size() - 1);
    heistMoney->rect().SetSizeDelta(oneDigitHeistPanelSize + Vec2{extraDigits * heistDigitWidth, 0});

    // A panel that was hidden along with the other stats stays hidden.
    const bool mayShow = currentHeistMoney == 0 || IsShown(*heistMoney);
    // The new amount is stored only after mayShow has looked at the old one. In the other order
    // the first money of a heist would no longer count as coming from 0, and its hidden panel
    // would not open.
    currentHeistMoney = money;
    if (!mayShow || !playerController->playerCharacterInfo->IsAlive()) return;
    ShowHeistMoney();
    if (!animate) return;
    // Two blinks at once would switch the same label against each other.
    heistMoneyAnimator.Stop();
    heistMoneyAnimator = Run(BlinkFor(heistBlinkSeconds, heistBlinkInterval, {heistMoneyText}));
}

void StatsUI::ShowHeistMoney() {
    if (currentHeistMoney != 0) SetShown(*heistMoney, true);
}

void StatsUI::HideHeistMoney() {
    SetShown(*heistMoney, false);
}

void StatsUI::ClearHeistMoney() {
    currentHeistMoney = 0;
    HideHeistMoney();
}

void StatsUI::ShowShootingWarning(const std::string& text) {
    shootingWarning->SetText(text);
    shootingWarningTimer.Stop();
    shootingWarningTimer = Run(ShootingWarningTimer());
}

Routine StatsUI::ShootingWarningTimer() {
    shootingWarning->SetColor(Color::white);
    SetShown(*shootingWarning, true);
    co_await Seconds(warningHoldSeconds);
    // Alpha falls by 1 per second, so the warning lasts about two seconds, counting the one it is
    // held at full strength.
    for (float alpha = 1; alpha > 0; alpha -= Time::Delta()) {
        shootingWarning->SetColor(Color::white.WithAlpha(alpha));
        co_await NextFrame();
    }
    SetShown(*shootingWarning, false);
}

void StatsUI::ShowKillReward(const std::string& text) {
    killRewardText->SetText(text);
    killRewardTimer.Stop();
    killRewardTimer = Run(KillRewardAnimation());
}

Routine StatsUI::KillRewardAnimation() {
    const Color color = GameManager::Instance()->copBlueBrighther;
    SetShown(*killRewardText, true);
    for (float time = 0; time < killRewardSeconds; time += Time::Delta()) {
        killRewardText->rect().SetAnchoredPosition({0, killRewardStartHeight + killRewardRisePerSecond * time});
        // The factor starts at 1.5 and falls below 1 only after the first second, so the fade
        // fills the last two: at 2 seconds alpha is 0.5. Meanwhile the text rises from 24 to
        // nearly 69.
        killRewardText->SetColor(color.WithAlpha((killRewardSeconds - time) / killRewardFadeSeconds));
        co_await NextFrame();
    }
    SetShown(*killRewardText, false);
}

}  // namespace corvadine
