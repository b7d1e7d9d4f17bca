#pragma once

#include <array>
#include <string>
#include <vector>

#include "hud/widget_types.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class PlayerController;
class PlayerPosition;

/// The player's status on the HUD, and the full-screen effects of damage, stuns and death. It only shows what it is
/// told, and decides nothing about the game.
class StatsUI final : public Singleton<StatsUI> {
public:
    /// What the wanted panel holds.
    enum class WantedDisplay { Stars = 1, Countdown = 2 };

    static constexpr int shotIndicatorCount = 5;

    void ShowStats();
    /// Leaves the kill reward, the fuel gauge and the full-screen effects as they are.
    void HideStats();

    void UpdateHealth(float newHealth, float newArmour);
    /// Pulses the health bar for as long as the player is drugged.
    void AnimateDrugsEffect();

    /// Single-player stars, which blink for a while; 0 hides the panel.
    void SetWantedLevel(int level);
    /// Drains the upper row of stars as the escape counter falls from 100 to 0.
    void UpdateWantedLevel(float percent);
    void ClearWantedLevel(bool flash);
    /// The multiplayer countdown, read from Multiplayer.
    void ShowWantedTimer();
    void UpdateWantedTimer();
    void HideWantedStats();

    void SetHeistMoney(int money, bool animate);
    void ShowHeistMoney();
    void ClearHeistMoney();

    void ShowShootingWarning(const std::string& text);
    void ShowKillReward(const std::string& text);

    void ShowCarFuel();
    void HideCarFuel();
    /// 0..100. On low fuel each call is one step of the blink, and a rise starts the refuelling pulse.
    void UpdateCarFuel(float fuel);
    void StopRefuelingAnim();

    /// 0 starts the death screen, and up to 1 is the size of its message.
    void ShowDeathScreen(float secondsSinceDeath);
    void HideDeathScreen();
    void ShowMPKilledBy(const std::string& nameInfo, int weapon);
    void ShowWaitForRevive();
    void UpdateWaitForRevive(const std::string& text);
    bool WaitingForRevive() const;
    /// The revive panel's button.
    void RespawnNow();

    void ShowBloodScreen();
    bool BloodScreen() const;
    /// Points an indicator at a shooter, who is told from others by his character id.
    void ShowShootingDirection(const Object* enemy, int id, bool hit);
    void ShowElectricScreen();
    void HideElectricScreen();
    bool ElectricScreen() const { return static_cast<bool>(electricScreenAnimation); }
    void ShowBlindScreen(float seconds);
    void HideBlindScreen();

    Ref<PlayerController> playerController;
    Ref<PlayerPosition> playerPosition;
    /// Takes touches only while the revive panel is up.
    Ref<Canvas> canvas;

    /// Holds the two bars and the money.
    Ref<Object> vitals;
    /// A bar is as many units wide as its value.
    Ref<Image> healthUI, armourUI;
    /// Written by GameManager.
    Ref<Label> playerMoney;

    Ref<Image> wantedStats, wantedStars, wantedStars2;
    Ref<Label> wantedTimeText;
    Ref<Image> heistMoney;
    Ref<Label> heistMoneyText;
    Ref<Label> killRewardText, shootingWarning;
    Ref<Image> carFuelBgImage, carFuelValImage;

    Ref<Image> bloodScreen, electricScreen, blindScreen;
    std::vector<Ref<Image>> shotsDirImages;
    Ref<Label> diedText;
    Ref<UiRect> mpKilledBy, waitForRevive;
    Ref<Label> mpKilledByWeap, mpKilledByName, waitForReviveText;

private:
    struct ShotIndicator {
        /// 0 while the indicator is free.
        int shooterId = 0;
        bool hit = false;
        RoutineHandle fade;
    };

    void Validate(Wiring& wiring) const override;

    void ShowWantedStats(WantedDisplay display);
    void RestartWantedFlash(Routine flash);
    Routine FinalFlashWantedStars();

    void HideHeistMoney();
    Routine DrugsAnimation();
    Routine ShootingWarningTimer();
    Routine KillRewardAnimation();
    Routine RefuelingAnimation();

    void HideMPKilledBy();
    void HideWaitForRevive();
    Routine AnimateMPKilledBy();
    int ChooseShotIndicator(int id);
    Routine FadeShotDirection(int slot);
    Routine ElectricScreenAnimation();
    void SetBlindness(float alpha);
    Routine BlindScreenTimer(float seconds);

    bool uiVisible = false;
    float armour = 0;
    int wantedLevel = 0;
    int currentHeistMoney = 0;
    /// The low fuel bar is in the dark phase of its blink.
    bool lowFuelAnim = true;
    /// 0 until the gauge has had a reading, so that its first one does not count as refuelling.
    float lastFuel = 0;
    float lastFuelRise = 0;
    std::array<ShotIndicator, shotIndicatorCount> shotIndicators;
    /// The indicator to take over when all are busy.
    int lastShot = 0;

    RoutineHandle flashWantedStars, heistMoneyAnimator, killRewardTimer, shootingWarningTimer, drugsAnimation;
    RoutineHandle refuelingAnimTimer, bloodScreenTimer, electricScreenAnimation, blindScreenTimer;
};

}  // namespace corvadine
