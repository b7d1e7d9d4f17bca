/*
 * Keeps HUD prompts hovering over places in the world, and runs the countdown label and the orders
 * to the squad. A show method fills the prompt's widgets, places it through ShowOver and starts a
 * routine that calls MoveOver again on every step, until the matching hide method stops it through
 * its stored handle. The marker and the two buttons give the location to a fresh routine, while
 * the text's routine reads member fields that a later call may change as it runs. An order closes
 * the menu, goes on to Singleplayer and leaves a confirmation that fades in and out by itself.
 */
#include "hud/objectives/objectives_ui.h"

#include "core/messages.h"
#include "core/singleplayer.h"
#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"
#include "platform/base/lists.h"
#include "platform/render/camera.h"
#include "player/weapons/weaps_manager.h"

namespace corvadine {
namespace {

constexpr float markerSize = 24;
// The marker pulses between its full side of 24 and 24 * 0.7 = 16.8.
constexpr float smallestMarkerShare = 0.7f;

constexpr const char* commandTexts[] = {"Follow Me!", "Stay Here!", "Lead The Way!", "Fall Back!"};
/// Above 1, so that the confirmation stays fully drawn for a moment.
constexpr float commandPeakAlpha = 1.2f;
// Rising to 1.2 at 3 per second takes 0.4 s and falling back at 2 per second 0.6 s, so a
// confirmation lasts about one second.
constexpr float commandFadeInPerSecond = 3;
constexpr float commandFadeOutPerSecond = 2;

// True while the big map, the weapons shop or the weapons menu covers the view. A missing
// WeapsManager counts as closed, but the MapUIManager has to exist.
bool OverlayIsOpen() {
    const WeapsManager* weapons = WeapsManager::Instance();
    return MapUIManager::Instance()->BigMapActive() ||
           (weapons && (weapons->IsWeapsShopVisible() || weapons->IsWeapsMenuVisible()));
}

}  // namespace

// The methods here use these widgets without testing them for null, so a widget added to the class
// needs its own check here. buttonOwner is left out because having no owner is a normal state.
void ObjectivesUI::Validate(Wiring& wiring) const {
    wiring.Require(uiCamera && canvasRect, "uiCamera or canvasRect");
    wiring.Require(objectiveMarker && objectiveText, "objectiveMarker or objectiveText");
    wiring.Require(buttonImage && buttonInfo && holdButtonImage && holdButtonInfo, "a widget of the two buttons");
    wiring.Require(objectiveTimer && objectiveTimerText, "a widget of the countdown");
    wiring.Require(copsCommands && copsCommandSentText, "a widget of the squad's orders");
    wiring.Require(notification && notificationTitle && notificationInfo, "a widget of the notification");
    wiring.Require(basicLoading && basicLoadingBar && basicLoadingText, "a widget of the progress bar");
    wiring.Require(cashLoading && cashLoadingEmpty && cashLoadingFull, "a widget of the cash bar");
    wiring.Require(jobCompleteImage && jobCompleteStarsClear && jobCompleteStarsFull && jobCompleteTitle &&
                       jobCompleteInfo && jobCompleteStarsInfo && jobCompleteMoney && jobCompletedClose1 &&
                       jobCompletedClose2,
                   "a widget of the job-complete panel");
}

/// A prompt whose place is behind the camera waits off screen.
void ObjectivesUI::ShowOver(UiRect& prompt, Vec3 location) {
    SetShown(prompt, true);
    // A whole canvas size to the lower left is well outside the view, which reaches only half a
    // size from the centre. Without this the prompt would stay where it was last used, since
    // MoveOver does not touch it.
    if (!MoveOver(prompt, location)) prompt.SetAnchoredPosition(-canvasRect->Size());
}

/// Leaves the prompt where it is, and returns false, while the place is behind the camera.
bool ObjectivesUI::MoveOver(UiRect& prompt, Vec3 location) {
    // The dot product is positive only for places in front of the camera. A place behind it would
    // project to a mirrored point and could appear on screen.
    if (Dot(location - uiCamera->position(), uiCamera->transform().Forward()) <= 0) return false;
    // Viewport coordinates run from 0 to 1, so subtracting a half measures them from the canvas
    // centre. On a canvas of 800 by 600, a viewport point of (0.75, 0.5) gives (200, 0).
    prompt.SetAnchoredPosition((uiCamera->WorldToViewport(location).XY() - Vec2{0.5f, 0.5f}) * canvasRect->Size());
    return true;
}

void ObjectivesUI::ShowObjectiveMarker(Vec3 location, Color color) {
    objectiveMarker->SetColor(color);
    ShowOver(objectiveMarker->rect(), location);
    // The running routine holds its own copy of the old location. Left alive, it would go on
    // pulling the marker back there.
    markerUpdateTimer.Stop();
    markerUpdateTimer = Run(UpdateObjectiveMarker(location));
}

void ObjectivesUI::StopObjectiveMarker() {
    markerUpdateTimer.Stop();
    SetShown(*objectiveMarker, false);
}

Routine ObjectivesUI::UpdateObjectiveMarker(Vec3 location) {
    for (float secondsInView = 0;; co_await NextStep()) {
        UiRect& marker = objectiveMarker->rect();
        // This still waits for the next step through the loop header, but skips the clock, so the
        // pulse and the spin pause while the place is behind the camera.
        if (!MoveOver(marker, location)) continue;
        secondsInView += Time::step;
        // PingPong runs from 0 to 0.3 and back: the side is 24 at the start, 16.8 after 0.3 s and
        // 24 again after 0.6 s.
        const float side = markerSize * (1 - PingPong(secondsInView, 1 - smallestMarkerShare));
        marker.SetSizeDelta({side, side});
        Spin(marker);
    }
}

void ObjectivesUI::ShowObjectiveButton(Vec3 location, const std::string& info, Color color, Object* owner) {
    buttonInfo->SetText(info);
    buttonImage->SetColor(color);
    buttonOwner = owner;
    ShowOver(buttonImage->rect(), location);
    buttonUpdateTimer.Stop();
    buttonUpdateTimer = Run(UpdateButtonLocation(location));
}

void ObjectivesUI::HideObjectiveButton() {
    buttonUpdateTimer.Stop();
    SetShown(*buttonImage, false);
    // With no owner, a press that still arrives sends nothing.
    buttonOwner = nullptr;
}

void ObjectivesUI::OnButtonPress() {
    if (buttonOwner) buttonOwner->Send(Msg::OnButtonPress);
}

Routine ObjectivesUI::UpdateButtonLocation(Vec3 location) {
    for (;; co_await NextStep()) MoveOver(buttonImage->rect(), location);
}

void ObjectivesUI::ShowHoldButton(Vec3 location, const std::string& info, Color color) {
    holdButtonInfo->SetText(info);
    holdButtonImage->SetColor(color);
    ShowOver(holdButtonImage->rect(), location);
    holdButtonUpdateTimer.Stop();
    holdButtonUpdateTimer = Run(UpdateHoldButtonLocation(location));
}

void ObjectivesUI::HideHoldButton() {
    holdButtonUpdateTimer.Stop();
    SetShown(*holdButtonImage, false);
}

// Hides the button under an open overlay without ending the routine, so it comes back in the right
// place once the overlay closes.
Routine ObjectivesUI::UpdateHoldButtonLocation(Vec3 location) {
    for (;; co_await NextStep()) {
        MoveOver(holdButtonImage->rect(), location);
        SetShown(*holdButtonImage, !OverlayIsOpen());
    }
}

// May be called repeatedly while the text is up: the running routine picks up the new place and
// time from the fields, and the countdown starts over from the new `autoHide`.
void ObjectivesUI::ShowObjectiveText(Vec3 location, const std::string& info, float autoHide) {
    objectiveTextLocation = location;
    objectiveTextAutohide = autoHide;
    objectiveText->SetText(info);
    if (objectiveTextTimer) return;
    ShowOver(objectiveText->rect(), location);
    objectiveTextTimer = Run(UpdateObjectiveTextLocation());
}

void ObjectivesUI::HideObjectiveText() {
    objectiveTextTimer.Stop();
    SetShown(*objectiveText, false);
}

Routine ObjectivesUI::UpdateObjectiveTextLocation() {
    for (;; co_await NextStep()) {
        MoveOver(objectiveText->rect(), objectiveTextLocation);
        SetShown(*objectiveText, !OverlayIsOpen());
        // The countdown also runs while an overlay hides the text.
        if (objectiveTextAutohide <= 0) continue;
        objectiveTextAutohide -= Time::step;
        // Must be tested right after the subtraction. On the next step a spent countdown would
        // look like an `autoHide` of 0, and the text would stay up.
        if (objectiveTextAutohide <= 0) break;
    }
    // Stops the handle as well as hiding the label, because ShowObjectiveText and
    // ObjectiveTextActive take the handle as the sign that the text is up.
    HideObjectiveText();
}

void ObjectivesUI::HideAll() {
    HideObjectiveButton();
    HideObjectiveText();
    HideHoldButton();
}

void ObjectivesUI::ShowObjectiveTimer(const std::string& time, Color color) {
    ObjectiveTimerUpdate(time);
    objectiveTimer->SetColor(color);
    SetShown(*objectiveTimer, true);
}

void ObjectivesUI::ObjectiveTimerUpdate(const std::string& text) {
    objectiveTimerText->SetText(text);
}

void ObjectivesUI::HideObjectiveTimer() {
    SetShown(*objectiveTimer, false);
}

void ObjectivesUI::ShowCopsCommands() {
    SetShown(*copsCommands, !IsShown(*copsCommands));
}

void ObjectivesUI::HideCopsCommands() {
    SetShown(*copsCommands, false);
}

void ObjectivesUI::SendCopsCommand(int command) {
    HideCopsCommands();
    // Orders count from 1 and the texts from 0, so order 2 shows commandTexts[1], "Stay Here!".
    // The check keeps other numbers from reading outside the array.
    if (HasIndex(commandTexts, command - 1)) copsCommandSentText->SetText(commandTexts[command - 1]);
    Singleplayer::Instance()->SendCommandToCops(command);
    Run(AnimateCommandSent());
}

Routine ObjectivesUI::AnimateCommandSent() {
    SetShown(*copsCommandSentText, true);
    float alpha = 0;
    // `rising` keeps the loop going at the start, when alpha is still 0. Later the loop ends once
    // alpha has fallen back to 0 or below.
    for (bool rising = true; rising || alpha > 0; co_await NextFrame()) {
        alpha += Time::Delta() * (rising ? commandFadeInPerSecond : -commandFadeOutPerSecond);
        // Once the peak is reached this stays false, so the fade cannot turn upwards again.
        rising = rising && alpha < commandPeakAlpha;
        copsCommandSentText->SetColor(Color::white.WithAlpha(alpha));
    }
    SetShown(*copsCommandSentText, false);
}

}  // namespace corvadine
