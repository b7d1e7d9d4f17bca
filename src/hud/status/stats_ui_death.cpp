/*
 * Drives what the player sees between death and respawn: the blood, the growing message, the
 * killer panel and the wait for a revive. The visibility of diedText serves as the sign that the
 * death screen is up, and the killer and revive panels both depend on it. HideDeathScreen takes
 * all of them down together.
 */
#include "core/game_controller.h"
#include "core/game_manager.h"
#include "hud/status/stats_ui.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_dispatcher.h"

namespace corvadine {
namespace {

constexpr float popInSeconds = 1;
constexpr float killedByDelaySeconds = 0.1f;
/// The news of the killer can come before the death itself, and waits for it this long.
constexpr float killedByPatienceSeconds = 2;

}  // namespace

void StatsUI::ShowDeathScreen(float secondsSinceDeath) {
    if (secondsSinceDeath == 0) {
        // A fade still running from the last wound would dim the blood and then hide it.
        bloodScreenTimer.Stop();
        bloodScreen->SetColor(Color::white);
        SetShown(*bloodScreen, true);
        SetShown(*diedText, true);
        // A car that the player died in is no longer his to refuel.
        HideCarFuel();
    }
    // The time doubles as the scale, so the message is at half size after 0.5 seconds. Times
    // outside 0 to 1 leave it alone.
    if (secondsSinceDeath >= 0 && secondsSinceDeath <= 1) diedText->rect().SetScale(secondsSinceDeath);
}

void StatsUI::HideDeathScreen() {
    SetShown(*bloodScreen, false);
    SetShown(*diedText, false);
    HideMPKilledBy();
    HideWaitForRevive();
}

void StatsUI::ShowMPKilledBy(const std::string& nameInfo, int weapon) {
    mpKilledBy->SetScale(0);
    mpKilledByName->SetText(nameInfo);
    // Sprites count from 0 and weapons here from 1, so weapon 3 shows sprite 2.
    mpKilledByWeap->SetText(fmt::format("Killed By\n<sprite={}>", weapon - 1));
    Run(AnimateMPKilledBy());
}

void StatsUI::HideMPKilledBy() {
    SetShown(*mpKilledBy, false);
}

Routine StatsUI::AnimateMPKilledBy() {
    for (float waited = 0; !IsShown(*diedText); waited += Time::Delta()) {
        // The panel was never shown in this case, so the news is dropped without any cleaning up.
        if (waited > killedByPatienceSeconds) co_return;
        co_await NextFrame();
    }
    co_await Seconds(killedByDelaySeconds);
    SetShown(*mpKilledBy, true);
    co_await PopIn(mpKilledBy, popInSeconds);
}

void StatsUI::ShowWaitForRevive() {
    if (!IsShown(*diedText)) return;
    SetShown(*waitForRevive, true);
    // The canvas lets touches through at other times, and without this the panel's button could
    // not be pressed.
    canvas->takesTouches = true;
    GameController::Instance()->uiEventSystem->SetEnabled(true);
    Run(PopIn(waitForRevive, popInSeconds));
}

void StatsUI::UpdateWaitForRevive(const std::string& text) {
    waitForReviveText->SetText(text);
}

void StatsUI::HideWaitForRevive() {
    canvas->takesTouches = false;
    SetShown(*waitForRevive, false);
}

bool StatsUI::WaitingForRevive() const {
    return IsShown(*waitForRevive);
}

void StatsUI::RespawnNow() {
    MPClient::Instance()->MyPlayerData().waitingRevive = 0;
    GameManager::Instance()->CancelRevive();
}

}  // namespace corvadine
