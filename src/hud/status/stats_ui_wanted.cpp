/*
 * Shows how wanted the player is, as two rows of stars or as a countdown in the same panel. Both
 * displays share one flash handle, so starting either flash ends the other. While the HUD is
 * hidden, levels and texts are still updated, but the panel and its flashes stay off.
 */
#include "core/game_controller.h"
#include "core/multiplayer.h"
#include "hud/game_hud.h"
#include "hud/status/stats_ui.h"
#include "hud/widget_effects.h"

namespace corvadine {
namespace {

constexpr float flashInterval = 0.2f;
constexpr float newLevelFlashSeconds = 5;
constexpr float finalFlashSeconds = 3;
constexpr float countdownFlashSeconds = 3;

constexpr float panelHeight = 128;
constexpr float countdownPanelWidth = 260;

constexpr float StarsPanelWidth(int level) {
    return level == 1 ? 220 : level == 2 ? 290 : 360;
}

}  // namespace

void StatsUI::SetWantedLevel(int level) {
    // The level is kept even if the panel may not show now, because ShowStats uses it to bring the
    // stars back.
    wantedLevel = level;
    if (level == 0) return HideWantedStats();
    ShowWantedStats(WantedDisplay::Stars);
    wantedStats->rect().SetSizeDelta({StarsPanelWidth(level), panelHeight});
    wantedStars->SetFill(StarsFill(level));
    wantedStars2->SetFill(StarsFill(level));
    RestartWantedFlash(BlinkFor(newLevelFlashSeconds, flashInterval, {wantedStars, wantedStars2}));
}

void StatsUI::UpdateWantedLevel(float percent) {
    // The percentage applies to the fill of the current level: at 50 the upper row covers half of
    // it, while the lower row still marks the full level.
    wantedStars2->SetFill(StarsFill(wantedLevel) * percent / 100);
}

void StatsUI::ClearWantedLevel(bool flash) {
    // Clearing the level before the final flash keeps ShowStats from reopening the panel for a
    // level that is over.
    wantedLevel = 0;
    if (flash) {
        RestartWantedFlash(FinalFlashWantedStars());
    } else {
        HideWantedStats();
    }
}

Routine StatsUI::FinalFlashWantedStars() {
    co_await BlinkFor(finalFlashSeconds, flashInterval, {wantedStars, wantedStars2});
    // The stars are hidden only after the blink has run its 3 seconds, and a new level set
    // meanwhile stops this routine before it gets here.
    HideWantedStats();
}

void StatsUI::ShowWantedTimer() {
    if (!InMultiplayer()) return;
    wantedStats->rect().SetSizeDelta({countdownPanelWidth, panelHeight});
    // The text is set before the panel appears, so no old time shows.
    UpdateWantedTimer();
    ShowWantedStats(WantedDisplay::Countdown);
    RestartWantedFlash(BlinkFor(countdownFlashSeconds, flashInterval, {wantedTimeText}));
}

void StatsUI::UpdateWantedTimer() {
    if (InMultiplayer())
        wantedTimeText->SetText(GameController::TimeToString(Multiplayer::Instance()->PlayerWantedTime(), true));
}

void StatsUI::ShowWantedStats(WantedDisplay display) {
    if (!uiVisible) return;
    SetShown(*wantedStats, true);
    wantedStars->SetEnabled(display == WantedDisplay::Stars);
    wantedStars2->SetEnabled(display == WantedDisplay::Stars);
    wantedTimeText->SetEnabled(display == WantedDisplay::Countdown);
}

void StatsUI::HideWantedStats() {
    flashWantedStars.Stop();
    SetShown(*wantedStats, false);
}

void StatsUI::RestartWantedFlash(Routine flash) {
    flashWantedStars.Stop();
    // A flash asked for while the HUD is hidden is dropped, not put off until it returns.
    if (uiVisible) flashWantedStars = Run(std::move(flash));
}

}  // namespace corvadine
