/*
 * Drives the settings page: the nickname, the Google Play sign-in and the choice of movement sync.
 * UpdateSettingsPage redraws the page from the profile. Signing in or out takes two steps:
 * GSSignButton sets waitingGSResponse and sends the request, and a response handler clears the
 * flag. A nickname has to pass the attempt limit, the length check and the content checks before
 * SaveNameOnline stores it, and a profile with a positive id needs the server's consent as well.
 */
#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "net/model/nickname.h"
#include "online/menu/mp_main_menu.h"
#include "platform/base/text.h"
#include "platform/base/unicode.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

constexpr Color signOutColor = Color::Bytes(207, 38, 51);
constexpr Color signInColor = Color::Bytes(85, 161, 255);

constexpr int shortestName = 3;
constexpr int longestName = 24;
constexpr int nameSavesBeforeLock = 10;
constexpr float nameLockSeconds = 60;

PlayerData& Profile() {
    return *PlayerData::Instance();
}

void Say(Label& label, std::string text, Color color = Color::white) {
    label.SetText(std::move(text));
    label.SetColor(color);
}

// A success code alone is not enough: the second field must be 1. The size is tested before either
// field is read, and further fields are ignored.
bool ConfirmsName(const WebRequest& request) {
    const std::vector<std::string> fields = Split(request.Text(), ",");
    return !request.Failed() && fields.size() >= 2 && ParseInt(fields[0]) == webSuccess && ParseInt(fields[1]) == 1;
}

}  // namespace

void MPMainMenu::UpdateSettingsPage() {
    // Puts the saved name back, even over text that was typed but not saved.
    nicknameInput->SetText(Profile().GetMultiplayerName());
    Say(*nicknameError, "The name you choose is your responsibility! Improper names will lead to account ban!");
    // While an answer is pending, the login message has to keep its "Please wait...".
    if (!waitingGSResponse) ShowSignInState();

    const bool legacy = Profile().GetBoolSetting(PlayerData::LegacySync);
    syncChoices[0].Choose(!legacy, buttonAlpha);
    syncChoices[1].Choose(legacy, buttonAlpha);
    syncInfo->SetText(
        std::string("Vehicles and Characters movement synchronization.") +
        (legacy ? "\n<color=yellow>Legacy is better for weak devices but does not look so smooth.</color>" : ""));
}

void MPMainMenu::ToggleLegacySync(bool legacy) {
    // The profile offers a toggle here, so without this test pressing the choice already active
    // would switch to the other one.
    if (Profile().GetBoolSetting(PlayerData::LegacySync) == legacy) return;
    Profile().ToggleBoolSetting(PlayerData::LegacySync);
    UpdateSettingsPage();
}

void MPMainMenu::ShowSignInState() {
    const bool signedIn = Profile().GSAuthenticated();
    loginButton->SetColor((signedIn ? signOutColor : signInColor).WithAlpha(buttonAlpha));
    loginButtonText->SetText(signedIn ? "Sign Out" : "Sign In");
    settingsButtonWarningIcon->SetEnabled(!signedIn);
    settingLoginWarningIcon->SetEnabled(!signedIn);
    if (signedIn) {
        Say(*loginMessage,
            fmt::format("You are signed in to <color=white>{}</color> account!", Literal(Profile().GSAccountName())),
            successColor);
    } else {
        Say(*loginMessage, "Please sign in with your Google Play account to have your multiplayer progress saved!",
            warningColor);
    }
}

void MPMainMenu::GSSignButton() {
    if (!Profile().MultiplayerLoggedIn() || waitingGSResponse) return;
    // Set before the request goes out. If an answer arrived during the call, setting the flag
    // afterwards would leave the button blocked.
    waitingGSResponse = true;
    Say(*loginMessage, "Please wait...");
    if (Profile().GSAuthenticated()) {
        Profile().GSSignOut(&object());
    } else {
        Profile().GSSignIn(&object());
    }
}

void MPMainMenu::GSSignInResponse(bool succes) {
    // Must be cleared first, or UpdateSettingsPage would skip the sign-in state.
    waitingGSResponse = false;
    if (succes) {
        UpdateSettingsPage();
        UpdateMyStatsPage();
        Profile().GSLoadAchievements();
    } else {
        // The page is not redrawn on failure, since ShowSignInState would replace this message.
        Say(*loginMessage, "Failed to sign in! Please try again later!", warningColor);
        Profile().GSForceSignOut();
        KeyValueStore::SetInt("GSAuthenticated", 0);
    }
}

void MPMainMenu::GSSignOutResponse(bool succes) {
    waitingGSResponse = false;
    // A failed sign-out leaves the stored flag and the rest of the page as they were.
    if (!succes) return Say(*loginMessage, "Something went wrong! Please try again later!", warningColor);
    UpdateSettingsPage();
    UpdateMyStatsPage();
    KeyValueStore::SetInt("GSAuthenticated", 0);
}

/// False while too many attempts have the name locked. The attempt that locks it still goes through.
bool MPMainMenu::CountNameSave() {
    if (nameSaveCooldown != 0) {
        if (Time::Now() - nameSaveCooldown < nameLockSeconds) return false;
        nameSaves = 0;
        nameSaveCooldown = 0;
    }
    // Attempts 1 to 10 pass freely, and the 11th passes but starts the lock. Further ones are
    // refused for 60 seconds; the next after that counts as the 1st again.
    if (++nameSaves > nameSavesBeforeLock) nameSaveCooldown = Time::Now();
    return true;
}

void MPMainMenu::SaveMultiplayerName() {
    const auto refuse = [this](const char* reason) { Say(*nicknameError, reason, warningColor); };
    // Counting comes before the checks, so names refused as invalid use up attempts too.
    if (!CountNameSave()) return refuse("Name not saved! Try again in 1 minute!");
    // The checks below, the request and the profile all use this corrected name, not the typed
    // text.
    const std::string name = GameController::NameCorrect(nicknameInput->Text());
    // Both limits are allowed lengths. They count UTF-16 units, so a character outside the basic
    // plane, as many emoji are, counts as two.
    if (Utf16Length(name) < shortestName || Utf16Length(name) > longestName) {
        return refuse("Invalid name! Enter a name between 3 and 24 characters!");
    }
    if (!NameCheck(name) || GameController::BadWordFilter(name))
        return refuse("Invalid name! Please try something else!");
    Say(*nicknameError, "Please wait...");
    Run(SaveNameOnline(name));
}

// The name is taken by value because it is used after co_await, when the caller's own string is
// gone.
Routine MPMainMenu::SaveNameOnline(std::string name) {
    // Without a positive id nothing is sent, and the name is stored in the profile only.
    if (Profile().GetMultiplayerId() > 0) {
        const WebRequest request =
            MPClient::Instance()->WebGet("setname.php", {{"accountId", Profile().GetMultiplayerId()},
                                                         {"accountUId", Profile().GetMultiplayerUId()},
                                                         {"nickname", name}});
        co_await request;
        // Leaves the profile and the typed text untouched, so the player can simply try again.
        if (!ConfirmsName(request))
            co_return Say(*nicknameError, "Unable to save! Please try again later!", warningColor);
    }
    Say(*nicknameError, "Nickname saved successfully!", successColor);
    nicknameInput->SetText(name);
    // Comes last because the move gives the name away.
    Profile().SetMultiplayerName(std::move(name));
}

}  // namespace corvadine
