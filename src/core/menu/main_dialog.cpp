/*
 * Two panels share one object: a message and a request for a review. Open and Close switch a panel
 * together with that object, and have the main menu step aside and come back if there is one.
 * IsActive therefore answers for both panels, and a review is not requested over a message.
 */
#include "core/menu/main_dialog.h"

#include "core/game_controller.h"
#include "core/menu/main_menu.h"
#include "hud/objectives/objectives_ui.h"
#include "platform/services/shell.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_dispatcher.h"

namespace corvadine {
namespace {

constexpr char reviewedKey[] = "GameReviewed";
constexpr float secondsBeforeFirstReview = 900;

}  // namespace

void MainDialog::Validate(Wiring& wiring) const {
    wiring.Require(dialog, "dialog");
    wiring.Require(titleText, "titleText");
    wiring.Require(messageText, "messageText");
    wiring.Require(buttonText, "buttonText");
    wiring.Require(reviewDialog, "reviewDialog");
}

void MainDialog::ShowMessage(std::string title, std::string message, std::string button, Vec2 size, int action) {
    titleText->SetText(std::move(title));
    messageText->SetText(std::move(message));
    buttonText->SetText(std::move(button));
    dialog->SetSizeDelta(size);
    currentAction = action;
    // A message takes the place of a request for a review, which would otherwise be left over without its backdrop.
    reviewDialog->SetActive(false);
    Open(dialog->object());
}

void MainDialog::CloseMessage() {
    Close(dialog->object());
    // The action runs after the panel has closed, and was set by the latest ShowMessage.
    if (currentAction == ReturnToMainMenu) GameController::Instance()->LoadMainMenu();
}

bool MainDialog::ShowReviewDialog() {
    // A dialog that is already up counts as one to deal with, whichever it is, so the caller holds
    // back its own interruption.
    if (IsActive()) return true;
    const ObjectivesUI* objectives = ObjectivesUI::Instance();
    if (objectives && objectives->JobCompleteVisible()) return false;
    if (Time::Now() - GameController::Instance()->StartTime < secondsBeforeFirstReview) return false;
    // The count moves only when the checks above have passed. The first and third such calls can
    // show the request, while the second and fourth are refused. Once the key is 1 none can.
    if (++reviewShowCount % 2 == 0 || KeyValueStore::GetInt(reviewedKey) == 1) return false;
    Open(*reviewDialog);
    return true;
}

void MainDialog::GoToReview() {
    HideReviewDialog();
    // Stored on the way to the store page, whether or not a review gets written there.
    KeyValueStore::SetInt(reviewedKey, 1);
    OpenStorePage();
}

void MainDialog::HideReviewDialog() {
    Close(*reviewDialog);
}

void MainDialog::OpenStorePage() const {
    Shell::OpenAddress(storeAddress + std::string(Shell::appIdentifier));
}

void MainDialog::Open(Object& panel) {
    panel.SetActive(true);
    object().SetActive(true);
    // Touches are off while the player is dead or tasered.
    GameController::Instance()->uiEventSystem->SetEnabled(true);
    if (MainMenu* menu = GameController::Instance()->mainMenu) menu->TempHideMenu();
}

void MainDialog::Close(Object& panel) {
    panel.SetActive(false);
    object().SetActive(false);
    // Null brings back the panel that TempHideMenu collapsed.
    if (MainMenu* menu = GameController::Instance()->mainMenu) menu->ShowMenu(nullptr);
}

}  // namespace corvadine
