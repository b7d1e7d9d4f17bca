/*
 * Opens, fills and closes the city's dialogs and passes the player's answers on. Opening switches
 * a dialog's object on and counts it in dialogsVisible, closing counts it out, and the shared
 * canvas goes off when the count is back at zero. Dialogs reached from the big map hide it and
 * bring it back when dismissed, while the robber job dialog does the same with the game HUD and
 * the minimap. The briefing and the small dialog each hold on to a waiting object, which is let go
 * before it is sent its message.
 */
#include "hud/dialogs/dialogs_ui.h"

#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/messages.h"
#include "hud/game_hud.h"
#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "online/social/rewards_dialog.h"
#include "online/social/robber_job_dialog.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "world/vehicles/police_siren.h"

namespace corvadine {
namespace {

constexpr Vec2 briefingStarsCentre{0, -50.3f};
constexpr float briefingStarPitch = 21.3f;
// The briefing comes to rest at zero, so this is also how far it travels.
constexpr Vec2 briefingStart{0, -600};
constexpr float briefingSlideSeconds = 1.25f;

constexpr float sirenButtonAlpha = 0.5f;
constexpr Color sirenButtonOff = Color::Bytes(100, 100, 100);

std::string ChangeTeamQuestion() {
    if (InMultiplayer()) return "Are you sure that you want to change your team/character? You will be respawned!";
    // The question names the team the player is not on, so a cop is asked about joining the
    // robbers.
    return fmt::format("You will join the {} team! Are you sure you want to continue?",
                       PlayerIsCop() ? "<color=#C12222>ROBBERS</color>" : "<color=#2F64BC>COPS</color>");
}

}  // namespace

// defaultUICamera is not asked for, as it may be empty, and neither are the waiters, which are set
// when a dialog is shown.
void DialogsUI::Validate(Wiring& wiring) const {
    wiring.Require(dialogsCanvas && mapUIManager, "dialogsCanvas or mapUIManager");
    wiring.Require(exitHomeDialog && changeTeamDialog && exitHomeInfo && changeTeamInfo, "a widget of the questions");
    wiring.Require(copJobDialog && copJobTitle && copJobInfo && copJobCountdown && copJobStarsClear && copJobStars,
                   "a widget of the briefing");
    wiring.Require(smallDialog && smallDialogInfo && smallDialogButton1 && smallDialogButton2 && smallDialogButton3 &&
                       sdb1Text && sdb2Text && sdb3Text,
                   "a widget of the small dialog");
    wiring.Require(pscInfo.dialogWindow && pscInfo.startButton && pscInfo.startButtonText && pscInfo.hornButton &&
                       pscInfo.lightsOnlyButton && pscInfo.wailButton && pscInfo.yelpButton && pscInfo.prtyButton,
                   "pscInfo");
    wiring.Require(robberJobDialog && rewardsDialog, "robberJobDialog or rewardsDialog");
}

bool DialogsUI::Open(Object& dialog) {
    // Opening twice must not count twice: with two dialogs open the count is 2, closing one leaves
    // 1 and the canvas on, and closing the other reaches 0.
    if (dialog.IsActiveSelf()) return false;
    dialog.SetActive(true);
    ShowCanvas();
    return true;
}

bool DialogsUI::Close(Object& dialog) {
    if (!dialog.IsActiveSelf()) return false;
    dialog.SetActive(false);
    HideCanvas();
    return true;
}

void DialogsUI::ShowCanvas() {
    ++dialogsVisible;
    dialogsCanvas->SetEnabled(true);
}

void DialogsUI::HideCanvas() {
    // The test is for exactly zero, so each call has to match one earlier ShowCanvas.
    if (--dialogsVisible == 0) dialogsCanvas->SetEnabled(false);
}

/// A respawn behind the dialog has opened the minimap, which would keep the big map from updating.
void DialogsUI::ReturnToBigMap() {
    mapUIManager->HideMiniMap();
    mapUIManager->ShowBigMap();
}

void DialogsUI::ShowExitHome() {
    if (!Open(*exitHomeDialog)) return;
    exitHomeInfo->SetText(std::string("Are you sure you want to exit to main menu?") +
                          (InMultiplayer() ? "\nYou will be disconnected from the server!" : ""));
    // False keeps the game HUD hidden, as it already was under the big map; true would bring the
    // touch controls back behind the dialog.
    mapUIManager->HideBigMap(false);
}

void DialogsUI::HideExitHome() {
    // Hiding a dialog that is not open must not bring up the map in the middle of play.
    if (Close(*exitHomeDialog)) ReturnToBigMap();
}

void DialogsUI::ExitToMainMenu() {
    if (InMultiplayer()) {
        MPClient::Instance()->DisconnectFromServer(MPClient::Leaving);
    } else {
        GameController::Instance()->LoadMainMenu();
    }
}

void DialogsUI::ShowChangeTeam() {
    if (!Open(*changeTeamDialog)) return;
    changeTeamInfo->SetText(ChangeTeamQuestion());
    mapUIManager->HideBigMap(false);
}

void DialogsUI::HideChangeTeam() {
    if (Close(*changeTeamDialog)) ReturnToBigMap();
}

void DialogsUI::ChangeTeam() {
    // Close succeeds once per opening, so a second press does not change the team again. Unlike
    // HideChangeTeam, this does not bring back the big map.
    if (Close(*changeTeamDialog)) GameManager::Instance()->ChangePlayerTeam();
}

void DialogsUI::ShowRewardsDialog() {
    if (!Open(rewardsDialog->object())) return;
    mapUIManager->HideBigMap(false);
    rewardsDialog->Show();
}

void DialogsUI::HideRewardsDialog() {
    if (Close(rewardsDialog->object())) ReturnToBigMap();
}

void DialogsUI::ShowCopJobDialog(Object* waiter, Camera* uiCamera, const std::string& title, const std::string& info,
                                 int stars, int complete) {
    copJobWaiter = waiter;
    // The canvas stays with the job's camera until HideCopJobDialog puts the default one back, so
    // other dialogs shown meanwhile are drawn by it too.
    dialogsCanvas->camera = uiCamera;
    copJobTitle->SetText(title);
    copJobInfo->SetText(info);
    ShowStars(*copJobStarsClear, *copJobStars, stars, complete, briefingStarsCentre, briefingStarPitch);
    Open(copJobDialog->object());
    Run(SlideInBriefing());
}

Routine DialogsUI::SlideInBriefing() {
    // Frame times are added up, so the slide takes as long at any frame rate: after 0.625 s it is
    // halfway, at y = -300.
    for (float time = 0; time < briefingSlideSeconds; time += Time::Delta()) {
        copJobDialog->SetAnchoredPosition(Lerp(briefingStart, Vec2{}, time / briefingSlideSeconds));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full time, so the resting place is set exactly
    // here.
    copJobDialog->SetAnchoredPosition({});
}

void DialogsUI::UpdateCopJobCountdown(const std::string& time) {
    copJobCountdown->SetText(time);
}

void DialogsUI::HideCopJobDialog() {
    Close(copJobDialog->object());
    dialogsCanvas->camera = defaultUICamera;
}

void DialogsUI::CopJobStart() {
    // Clearing the waiter before sending makes a second press do nothing, and keeps a new waiter
    // that the receiver may set by opening another briefing.
    if (Object* waiter = std::exchange(copJobWaiter, nullptr)) waiter->Send(Msg::StartPressed);
}

void DialogsUI::ShowSmallDialog(const std::string& info, const std::string& button1, const std::string& button2) {
    // The second caption picks the layout: two captions use buttons 1 and 2, while a single one
    // goes on button 3 and hides the others.
    const bool offersChoice = !button2.empty();
    smallDialogInfo->SetText(info);
    smallDialogButton1->SetActive(offersChoice);
    smallDialogButton2->SetActive(offersChoice);
    smallDialogButton3->SetActive(!offersChoice);
    (offersChoice ? sdb1Text : sdb3Text)->SetText(button1);
    sdb2Text->SetText(button2);
    // Shown again while open it counts twice, which leaves the canvas on afterwards, with nothing on it.
    smallDialog->SetActive(true);
    ShowCanvas();
}

void DialogsUI::ShowSmallDialog(const std::string& info, const std::string& button1, const std::string& button2,
                                Object* waiter) {
    ShowSmallDialog(info, button1, button2);
    waitForSmallDialog = waiter;
}

void DialogsUI::HideSmallDialog(bool forReset) {
    if (forReset) {
        smallDialog->SetActive(false);
    } else {
        Close(*smallDialog);
    }
}

/// The answer goes last, as its receiver may open the dialog again.
void DialogsUI::SmallDialogButtonPressed(SmallDialogButton button) {
    // Taken out first, so that a second press finds no receiver and a dialog opened from the
    // answer can register its own.
    const Ref<Object> waiter = std::exchange(waitForSmallDialog, nullptr);
    HideSmallDialog();
    // The single button drops the waiter too, but tells it nothing.
    if (!waiter || button == SmallDialogButton::Ok) return;
    waiter->Send(button == SmallDialogButton::Confirm ? Msg::OnDialogConfirm : Msg::OnDialogCancel);
}

void DialogsUI::ShowRobberJobDialog() {
    // The HUD and the minimap are hidden only if this call opened the dialog, which pairs with the
    // restoring in HideRobberJobDialog.
    if (!Open(robberJobDialog->object())) return;
    HideGameHud();
    mapUIManager->HideMiniMap();
}

void DialogsUI::HideRobberJobDialog() {
    if (!Close(robberJobDialog->object())) return;
    ShowGameHud();
    mapUIManager->ShowMiniMap();
}

void DialogsUI::ShowPoliceSirenController() {
    Open(*pscInfo.dialogWindow);
}

void DialogsUI::HidePoliceSirenController() {
    Close(*pscInfo.dialogWindow);
}

// Paints the buttons from the siren's present state and keeps nothing, so it has to be called
// again after the siren changes.
void DialogsUI::UpdatePoliceSirenController(const PoliceSiren& policeSiren) {
    const GameManager& game = *GameManager::Instance();
    const bool started = policeSiren.IsStarted();
    pscInfo.startButtonText->SetText(started ? "STOP" : "START");
    pscInfo.startButton->SetColor((started ? game.robberRed : game.robberGreen).WithAlpha(sirenButtonAlpha));

    const auto highlight = [&](Image& button, bool on) {
        button.SetColor((on ? game.copBlueBrighther : sirenButtonOff).WithAlpha(sirenButtonAlpha));
    };
    using enum PoliceSiren::SirenType;
    const PoliceSiren::SirenType type = policeSiren.GetSirenType();
    // The horn is painted grey whatever the state. A sound counts with or without its lights: for
    // wailLights the wail button turns blue, while yelp and priority stay grey.
    highlight(*pscInfo.hornButton, false);
    highlight(*pscInfo.lightsOnlyButton, policeSiren.IsLightsOnly());
    highlight(*pscInfo.wailButton, type == wail || type == wailLights);
    highlight(*pscInfo.yelpButton, type == yelp || type == yelpLights);
    highlight(*pscInfo.prtyButton, type == priority || type == priorityLights);
}

}  // namespace corvadine
