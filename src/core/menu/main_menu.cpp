/*
 * Start collapses the panels, sets the backdrop and scales in the first panel, unless a dialog is
 * up. Every panel appears through ScaleIn, and menuChanging locks out other changes of the active
 * panel until it is done. Beside this, CheckPerformance may run as a routine, and while it does,
 * LoadSingleplayer only sets forceResult and shows a note. A result worth believing is stored, so
 * the check is not repeated.
 */
#include "core/menu/main_menu.h"

#include "core/custom_ads_manager.h"
#include "core/game_controller.h"
#include "core/menu/fps_counter.h"
#include "core/menu/main_dialog.h"
#include "core/profile/player_data.h"
#include "platform/storage/key_value_store.h"

namespace corvadine {
namespace {

constexpr float scalePerSecond = 3;
constexpr float secondsBetweenInterstitials = 120;

constexpr char performanceKey[] = "PerformanceCheck";
constexpr float settleSeconds = 1;
constexpr float longestCheckSeconds = 30;
/// Long enough to read the note on the check, which may end just after the press that brought it up.
constexpr float shortestNoteSeconds = 2.5f;
/// Frames a second. Below the first the result is not believed, and below the second high graphics are too much.
constexpr float leastCredibleRate = 10;
constexpr float smoothRate = 50;

// The zero scale keeps a panel from flashing up at full size when ScaleIn activates it.
void Collapse(Object& panel) {
    panel.transform().SetLocalScale({});
    panel.SetActive(false);
}

void GreetReturningPlayer(MainDialog& dialog) {
    CustomAdsManager& adverts = *CustomAdsManager::Instance();
    // The review request goes first, and an advert is considered only if no dialog is showing, so
    // the player never gets both at once.
    if (!dialog.ShowReviewDialog() && Time::Now() - adverts.lastInterstitial > secondsBetweenInterstitials) {
        adverts.ShowInterstitialAd();
    }
}

}  // namespace

void MainMenu::Validate(Wiring& wiring) const {
    wiring.RequireAtLeast(menus, 1, "menus");
    wiring.Require(performanceNote, "performanceNote");
    for (const Tab& tab : settingsTabs) wiring.Require(tab.button && tab.panel, "settingsTabs");
    for (const Tab& tab : presetButtons) wiring.Require(tab.button, "presetButtons");
    wiring.Require(musicToggle, "musicToggle");
    wiring.Require(soundToggle, "soundToggle");
    wiring.Require(fpsToggle, "fpsToggle");
    wiring.Require(volumeSlider, "volumeSlider");
    wiring.Require(volumeText, "volumeText");
    wiring.Require(graphicsInfo, "graphicsInfo");
    wiring.Require(controlsMessage, "controlsMessage");
    wiring.Require(fpLookSensitivitySlider, "fpLookSensitivitySlider");
    wiring.Require(fpLookSensitivityText, "fpLookSensitivityText");
    wiring.Require(envFogSmoke, "envFogSmoke");
    wiring.Require(lowSkydome, "lowSkydome");
    wiring.Require(lowSkydomeMat, "lowSkydomeMat");
    wiring.Require(threeDCamera, "threeDCamera");
    achievements.Validate(wiring);
}

void MainMenu::Start() {
    GameController& game = *GameController::Instance();
    // The first time the menu loads, the player goes straight to it.
    if (++game.menuLoadedTimes > 1) GreetReturningPlayer(*game.mainDialog);

    for (Object* panel : menus) Collapse(*panel);
    ShowBackdrop();
    UpdateSettingsMenu();
    // Set even if a dialog is up, because closing that dialog calls ShowMenu with null and needs a
    // panel to fall back on.
    activeMenu = menus.front();
    if (!game.mainDialog->IsActive()) ShowMenu(activeMenu);

    game.mainMenu = this;
    game.isSingleplayer = game.isMultiplayer = false;
    if (KeyValueStore::GetInt(performanceKey) == 0) performanceCheck = Run(CheckPerformance());
}

void MainMenu::ShowMenu(Object* menu) {
    if (!menu) menu = activeMenu;
    if (!menu || menuChanging) return;
    // The active panel itself is not collapsed when it is asked for again, but it still scales in
    // anew.
    if (activeMenu && activeMenu != menu) Collapse(*activeMenu);
    activeMenu = menu;
    ShowSubMenu(menu);
}

void MainMenu::ShowSubMenu(Object* subMenu) {
    menuChanging = true;
    Run(ScaleIn(subMenu));
}

void MainMenu::TempHideMenu() {
    if (activeMenu && !menuChanging) Collapse(*activeMenu);
}

Routine MainMenu::ScaleIn(Ref<Object> panel) {
    co_await NextFrame();
    panel->SetActive(true);
    // A full scale takes about a third of a second. With frames of 0.1 seconds the steps are 0,
    // 0.3, 0.6 and 0.9, and the loop ends at 1.2, so the exact size has to be set after it.
    for (float scale = 0; scale < 1; scale += Time::Delta() * scalePerSecond) {
        panel->transform().SetLocalScale(Vec3::one * scale);
        co_await NextFrame();
    }
    panel->transform().SetLocalScale(Vec3::one);
    menuChanging = false;
}

void MainMenu::LoadSingleplayer(int team) {
    if (!performanceCheck) return GameController::Instance()->LoadSingleplayer(team);
    forceResult = true;
    // Only the press that brings up the note sets the time, so pressing again does not keep it up
    // longer.
    if (!performanceNote->IsActiveSelf()) noteShownAt = Time::Now();
    performanceNote->SetActive(true);
}

Routine MainMenu::CheckPerformance() {
    co_await Seconds(settleSeconds);
    const Ref<FPSCounter> counter = GameController::Instance()->object().Get<FPSCounter>();
    counter->StartDeviceCheck();
    const float giveUpAt = Time::Now() + longestCheckSeconds;
    // A full check needs five averages. After a press on a team button two will do, which is about
    // eight seconds of measuring instead of twenty.
    const auto hasResult = [&] { return counter->IsFinished() || (forceResult && counter->ChecksDone() > 1); };
    do co_await NextFrame();
    while (!hasResult() && Time::Now() <= giveUpAt);

    // The loop can also end by running out of time, so the result is tested again. Without one, or
    // with a rate below the credible minimum, the key stays unset and the next Start measures
    // again.
    if (const float rate = counter->GetResult(); hasResult() && rate >= leastCredibleRate) {
        const bool high = PlayerData::Instance()->GetBoolSetting(PlayerData::HighGraphics);
        // Only high graphics are lowered, and only by one step. A player on medium or low keeps
        // that choice whatever the rate.
        if (high && rate < smoothRate) TogglePressed(Switch::MediumGraphics);
        KeyValueStore::SetInt(performanceKey, 1);
    }
    counter->SetEnabled(false);
    // The note gets a routine of its own, so this one ends at once. If the note came up at 20
    // seconds and the check ends at 21, the note stays for another 1.5.
    Run(HideNoteAfter(noteShownAt + shortestNoteSeconds - Time::Now()));
}

Routine MainMenu::HideNoteAfter(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    performanceNote->SetActive(false);
}

}  // namespace corvadine
