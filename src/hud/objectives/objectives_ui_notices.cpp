/*
 * Shows the notification box, the plain progress bar and the cash bar. A notification may carry a
 * countdown that hides it, and the plain bar dismisses the notification as it starts to fill.
 * Callers report the cash bar's level again and again; the bar hides under the big map and uses
 * flashLoading to remember between calls when it last blinked. The methods that begin with MP turn
 * a single value into calls to the ordinary ones.
 */
#include "hud/map/map_ui_manager.h"
#include "hud/objectives/objectives_ui.h"
#include "hud/widget_effects.h"

namespace corvadine {
namespace {

constexpr Vec2 notificationPosition{0, 90};
/// Below this fill a bar has only just started, and takes over from the notification that announced it.
constexpr float startingFill = 0.05f;
/// An overfull cash bar blinks once for each such share of the bag.
constexpr float cashBlinkStep = 0.01f;
constexpr int percentPerFifth = 20;

}  // namespace

void ObjectivesUI::ShowNotification(const std::string& title, const std::string& info, Vec2 size, float autoHide) {
    if (size != Vec2{}) {
        notification->rect().SetSizeDelta(size);
        notification->rect().SetAnchoredPosition(notificationPosition);
    }
    notificationTitle->SetText(title);
    notificationInfo->SetText(info);
    SetShown(*notification, true);
    if (autoHide == 0) return;
    // A countdown left from the previous notification would otherwise hide this one too early.
    hideNotificationTimer.Stop();
    hideNotificationTimer = Run(AutoHideNotification(autoHide));
}

Routine ObjectivesUI::AutoHideNotification(float seconds) {
    co_await Seconds(seconds);
    HideNotification();
}

void ObjectivesUI::HideNotification() {
    hideNotificationTimer.Stop();
    SetShown(*notification, false);
}

bool ObjectivesUI::NotificationVisible() const {
    return IsShown(*notification);
}

void ObjectivesUI::ShowBasicLoading(const std::string& infoText) {
    basicLoadingText->SetText(infoText);
    SetShown(*basicLoading, true);
}

void ObjectivesUI::UpdateBasicLoading(float fill) {
    // A fill of 0.03 hides the notification; a fill of exactly 0 or from 0.05 on leaves it alone.
    if (fill > 0 && fill < startingFill && NotificationVisible()) HideNotification();
    basicLoadingBar->SetFill(fill);
}

void ObjectivesUI::HideBasicLoading() {
    SetShown(*basicLoading, false);
}

void ObjectivesUI::MPShowBasicLoading(const std::string& infoText, float fill) {
    if (fill <= 0) return HideBasicLoading();
    // The text is set only when the bar appears, so a different `infoText` is ignored while the
    // bar is up.
    if (!IsShown(*basicLoading)) ShowBasicLoading(infoText);
    UpdateBasicLoading(fill);
}

void ObjectivesUI::ShowCashLoading(float empty, float full) {
    const bool shown = !MapUIManager::Instance()->BigMapActive();
    // Acts only on a change. Enabling both images on every call would undo the blinking below.
    if (shown != IsShown(*cashLoading)) {
        SetShown(*cashLoading, shown);
        cashLoadingEmpty->SetEnabled(true);
        cashLoadingFull->SetEnabled(true);
    }
    cashLoadingEmpty->SetFill(empty);
    cashLoadingFull->SetFill(full);
    // A first call with 1.05 blinks at once because flashLoading is 0; the next blink waits for
    // more than 1.06.
    if (empty <= 1 || empty <= flashLoading + cashBlinkStep) return;
    flashLoading = empty;
    cashLoadingEmpty->SetEnabled(false);
    cashLoadingFull->SetEnabled(!cashLoadingFull->IsEnabled());
}

void ObjectivesUI::HideCashLoading() {
    if (!IsShown(*cashLoading)) return;
    SetShown(*cashLoading, false);
    // Lets the next overfull bag blink from its first call.
    flashLoading = 0;
}

void ObjectivesUI::MPShowCashLoading(int percent) {
    // The remainder is cut off to reach whole fifths: 47 percent gives 0.47 and 0.40.
    ShowCashLoading(static_cast<float>(percent) / 100, static_cast<float>(percent - percent % percentPerFifth) / 100);
}

}  // namespace corvadine
