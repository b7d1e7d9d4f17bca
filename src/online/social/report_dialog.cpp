/*
 * Sends a short complaint about one player to the web API and tells the reporter how it went. Show
 * keeps the reported name and resets the widgets, SendButtonPressed checks the text and the
 * spacing, and SendReport runs as a routine that ends by closing the dialog back to the game. The
 * routine's handle doubles as the busy flag, so a second press while a report is under way does
 * nothing.
 */
#include "online/social/report_dialog.h"

#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "online/social/multiplayer_ui.h"
#include "online/social/player_texts.h"
#include "platform/base/unicode.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

constexpr float reportSpacingSeconds = 10;
/// Whoever reports more often than this in one visit is only made to think that he was heard.
constexpr int mostReportsPosted = 10;
constexpr float pretendedPostSeconds = 1.5f;

}  // namespace

void ReportDialog::Validate(Wiring& wiring) const {
    wiring.Require(infoText && buttonText && inputField, "a widget");
}

void ReportDialog::Show(int player) {
    // The name is kept instead of the id, so the report still names this player if he leaves
    // before it is sent.
    playerName = PlayerOf(player).mpPlayerInfo.playerName;
    infoText->SetText(fmt::format("Please write briefly your report on {}:", Literal(playerName)));
    inputField->SetText("");
    buttonText->SetText("Send");
    object().SetActive(true);
}

void ReportDialog::Hide(MapUIManager::CloseTo destination) {
    object().SetActive(false);
    MapUIManager::Instance()->PlayersListDialogClosed(destination);
}

void ReportDialog::SendButtonPressed() {
    if (sendingTimer) return;
    const int length = Utf16Length(inputField->Text());
    // A text outside the length limits or a press too soon closes the dialog without a message.
    // After a report at 100 s, a press at 110 s is still turned away and one at 110.5 s goes
    // through.
    if (length < shortestReportReason || length > longestReason || Time::Now() - lastReport <= reportSpacingSeconds)
        return Hide(MapUIManager::CloseTo::Game);
    lastReport = Time::Now();
    buttonText->SetText("Wait");
    sendingTimer = Run(SendReport());
}

Routine ReportDialog::SendReport() {
    bool failed = false;
    // The count goes up before the comparison, so reports 1 to 10 are posted and the 11th only
    // waits 1.5 seconds. `failed` stays false on that path, which leads to the success message.
    if (++totalReports <= mostReportsPosted) {
        PlayerData& profile = *PlayerData::Instance();
        // The web API takes a report only from a player who proves who he is.
        const WebRequest request =
            MPClient::Instance()->WebPost("reportplayer.php", {{"reporterName", profile.GetMultiplayerName()},
                                                               {"reportedName", playerName},
                                                               {"reason", inputField->Text()},
                                                               {"pid", profile.GetMultiplayerId()},
                                                               {"aid", profile.GetMultiplayerUId()}});
        co_await request;
        failed = request.Failed();
    } else {
        co_await Seconds(pretendedPostSeconds);
    }
    if (failed) {
        MultiplayerUI::Notify(MultiplayerUI::ChatColors::Red, "Something went wrong! Please try again later!");
    } else {
        MultiplayerUI::Notify(MultiplayerUI::ChatColors::White, "Your report was successfully sent!");
    }
    Hide(MapUIManager::CloseTo::Game);
}

}  // namespace corvadine
