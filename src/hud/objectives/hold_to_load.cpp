/*
 * Carries a hold from the press to the action. StartHoldLoading either times it here or asks the
 * server, whose progress arrives in Multiplayer_HoldLoading; both ways end in Complete, which
 * performs the action. StopHoldLoading is the common exit: it resets the bar and the scrolling,
 * withdraws a request that is out, and may be called with no hold running.
 */
#include "hud/objectives/hold_to_load.h"

#include "hud/game_hud.h"
#include "net/client/mp_client.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine {
namespace {

/// A press sooner than this after the last one reaches the server late, so that it cannot be flooded.
constexpr float requestSpacingSeconds = 3;
constexpr float requestDelaySeconds = 2;

}  // namespace

void HoldToLoad::Validate(Wiring& wiring) const {
    wiring.Require(holdInfo && holdLoadingBar, "holdInfo or holdLoadingBar");
}

void HoldToLoad::OnCreate() {
    if (!scrollRect) return;
    // StopHoldLoading writes these back, so they must be read before the first hold switches
    // scrolling off.
    defhorizontal = scrollRect->horizontal;
    defvertical = scrollRect->vertical;
}

void HoldToLoad::OnDisable() {
    // A release leaves this timer running, and SendStartRequestLater then checks for itself
    // whether the hold goes on; only disabling cancels it.
    sendAgainTimer.Stop();
    StopHoldLoading();
}

void HoldToLoad::StartHoldLoading() {
    // Clears any hold still open, and so tells the server if a request was out.
    StopHoldLoading();
    isHolding = true;
    if (scrollRect) scrollRect->horizontal = scrollRect->vertical = false;
    if (!Applies()) return StopHoldLoading();
    if (InMultiplayer()) {
        RequestHold();
    } else {
        holdTimer = Run(TimeHold());
    }
    holdInfo->SetActive(true);
}

void HoldToLoad::StopHoldLoading() {
    isHolding = false;
    if (scrollRect) {
        scrollRect->horizontal = defhorizontal;
        scrollRect->vertical = defvertical;
    }
    holdTimer.Stop();
    holdInfo->SetActive(false);
    holdLoadingBar->SetFill(0);
    // The flag is cleared as it is read, so a start is followed by at most one stop.
    if (std::exchange(waitResponse, false))
        MPClient::Instance()->SendOtherLoadingStopRequest(static_cast<int>(eventType));
}

/// A refusal tells the player why, and closes the weapons menu.
bool HoldToLoad::Applies() const {
    if (eventType == Action::Armour) return WeapsManager::Instance()->NeedArmour();
    if (eventType == Action::MedKit) return WeapsManager::Instance()->NeedMedKit();
    return true;
}

bool HoldToLoad::MenuHasClosed() const {
    return scrollRect && !WeapsManager::Instance()->IsWeapsMenuVisible();
}

Routine HoldToLoad::TimeHold() {
    // After 2 of 5 seconds the bar stands at 0.4. A holdTime of 0 skips the loop, and with it the
    // division, and completes at once.
    for (float held = 0; held < holdTime; held += Time::Delta()) {
        holdLoadingBar->SetFill(held / holdTime);
        co_await NextFrame();
    }
    Complete();
}

void HoldToLoad::RequestHold() {
    if (Time::Now() - lastSend >= requestSpacingSeconds) {
        SendStartRequest();
    } else if (!sendAgainTimer) {
        sendAgainTimer = Run(SendStartRequestLater());
    }
    // Counts even a press that has to wait: after a send at 10, a press at 12 goes out at 14 if
    // still held, and the spacing runs from the latest of these times.
    lastSend = Time::Now();
}

Routine HoldToLoad::SendStartRequestLater() {
    co_await Seconds(requestDelaySeconds);
    // No stop request would follow a start that is sent after the finger has left.
    if (isHolding && !MenuHasClosed()) SendStartRequest();
}

void HoldToLoad::SendStartRequest() {
    lastSend = Time::Now();
    waitResponse = true;
    MPClient::Instance()->SetCurrentHoldToLoadScript(this);
    MPClient::Instance()->SendOtherLoadingStartRequest(static_cast<int>(eventType));
}

void HoldToLoad::Multiplayer_HoldLoading(float progress) {
    if (MenuHasClosed()) {
        StopHoldLoading();
    } else if (progress >= 1) {
        Complete();
    } else if (isHolding) {
        // A lower value cannot pull the bar back: 0.5 after 0.6 leaves 0.6.
        holdLoadingBar->SetFill(std::max(progress, holdLoadingBar->Fill()));
    }
}

void HoldToLoad::Complete() {
    StopHoldLoading();
    WeapsManager& weapons = *WeapsManager::Instance();
    switch (eventType) {
    case Action::Armour: weapons.UseArmour(); break;
    case Action::MedKit: weapons.UseMedKit(); break;
    case Action::Drugs: weapons.UseDrugs(); break;
    case Action::Revive:
        if (InMultiplayer()) MPClient::Instance()->ReviveLoadingComplete();
        // Returns before the weapons menu is hidden, which the other actions go on to do.
        return;
    }
    weapons.HideWeapsMenu();
}

}  // namespace corvadine
