/*
 * Signs the player in to and out of the game services and moves the multiplayer login along with
 * it. After a sign-in the server says whether the device's account was linked, another account
 * takes over, or there is none yet; a takeover means logging out and in again. Signing out uploads
 * pending progress first, then returns to the device's own account. Both report their outcome
 * through Answer, while GSForceSignOut tells no one.
 */
#include "core/messages.h"
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "net/model/web_text.h"
#include "platform/base/text.h"
#include "platform/scene/time.h"
#include "platform/services/game_services.h"
#include "platform/storage/key_value_store.h"

namespace corvadine {
namespace {

constexpr int signInsBeforeLock = 5;
constexpr float signInLockSeconds = 30;
constexpr float loginWaitSeconds = 25;

/// The menu that asked may be gone by now.
void Answer(Object* announce, Message<bool> response, bool succeeded) {
    if (announce) announce->Send(response, succeeded);
}

struct SignInReply {
    bool newlyLinked = false;
    int accountId = 0;
    /// Only a known user has one.
    std::string nickname;
};

// An empty result means failure. With a success status, an id of 42 needs a nickname beside it,
// while an id of 0 is accepted without one.
std::optional<SignInReply> ReadSignInReply(const WebRequest& request) {
    const std::vector<std::string> fields = Split(request.Text(), ",");
    if (request.Failed() || fields.size() < 2) return {};
    const std::optional<int> status = ParseInt(fields[0]), id = ParseInt(fields[1]);
    if (!id) return {};
    if (status == webNewlyLinked && *id > 0) return SignInReply{true, *id};
    // The nickname matters only when the account changes hands.
    if (status == webSuccess && (fields.size() > 2 || *id <= 0))
        return SignInReply{false, *id, fields.size() > 2 ? fields[2] : ""};
    return {};
}

}  // namespace

void PlayerData::GSSignIn(Object* announce) {
    if (!MayAttemptSignIn()) return Answer(announce, Msg::GSSignInResponse, false);

    GameServices::Current().SignIn([this, announce = Ref(announce)](bool succeeded) {
        if (!succeeded) return Answer(announce, Msg::GSSignInResponse, false);
        gs_MultiplayerUId = GameServices::Current().UserId();
        gs_MultiplayerId = KeyValueStore::GetInt("gs_multiplayer_id");
        // Makes LoadGSMultiplayerData try a silent sign-in at later starts.
        KeyValueStore::SetInt("GSAuthenticated", 1);
        Run(SignInWebRequest(announce));
    });
}

bool PlayerData::MayAttemptSignIn() {
    if (loginsCount >= signInsBeforeLock) {
        // The lock starts with the first refused attempt, not with the fifth allowed one. Five
        // attempts pass, the sixth sets the clock and is refused, and 30 seconds after that one
        // the count begins anew. A loginCooldown of 0 means the clock isn't running.
        if (loginCooldown == 0) loginCooldown = Time::Now();
        if (Time::Now() - loginCooldown < signInLockSeconds) return false;
        loginsCount = 0;
    }
    ++loginsCount;
    loginCooldown = 0;
    return true;
}

Routine PlayerData::SignInWebRequest(Ref<Object> announce) {
    WebFields form{{"gs_MultiplayerUId", gs_MultiplayerUId}};
    // The device's account is offered to the server only when it has both a real number and an id.
    if (local_MultiplayerId > 0 && !local_MultiplayerUId.empty()) {
        form.emplace_back("local_MultiplayerId", local_MultiplayerId);
        form.emplace_back("local_MultiplayerUId", local_MultiplayerUId);
    }
    const WebRequest request = MPClient::Instance()->WebPost("gslogin.php", form);
    co_await request;

    const std::optional<SignInReply> reply = ReadSignInReply(request);
    bool succeeded = reply.has_value();
    if (reply && reply->newlyLinked) {
        // The device's account is now his.
        SetMultiplayerId(reply->accountId);
        SaveMultiplayerName();
        // With 0 stored, the next load finds no device account to offer in a later sign-in.
        KeyValueStore::SetInt("multiplayer_id", 0);
    } else if (reply && reply->accountId > 0) {
        // The logout must come first, as LoginToMultiplayer does nothing while the player is
        // logged in. It gets nullptr because this routine sends the answer itself.
        ForceMultiplayerLogout();
        LoginToMultiplayer(nullptr);
        co_await WaitForLogin();
        succeeded = multiplayerLoggedIn;
        if (succeeded) SetMultiplayerName(reply->nickname);
    } else if (reply) {
        SaveMultiplayerName();
    }
    Answer(announce, Msg::GSSignInResponse, succeeded);
}

Routine PlayerData::WaitForLogin() {
    // Long enough for the retry, which starts after 12 seconds, to have its turn. The wait ends
    // the same way on success and on timeout, so callers must check multiplayerLoggedIn.
    const float deadline = Time::Now() + loginWaitSeconds;
    while (!multiplayerLoggedIn && Time::Now() <= deadline) co_await NextFrame();
}

void PlayerData::GSSignOut(Object* announce) {
    // UploadAndSignOut calls back here after the upload. That sets the count to 0 even when it
    // fails, so the second pass goes on to sign out and cannot loop.
    if (sgProgressChanges > 0 && !gs_MultiplayerUId.empty()) {
        Run(UploadAndSignOut(announce));
        return;
    }
    GameServices::Current().SignOut([this, announce = Ref(announce)](bool succeeded) {
        if (!succeeded) return Answer(announce, Msg::GSSignOutResponse, false);
        KeyValueStore::SetInt("GSAuthenticated", 0);
        ForceMultiplayerLogout();
        LoginToMultiplayer(nullptr);
        GSClearAchievementsStatus();
        Run(SignOutWaitLocalLogin(announce));
    });
}

Routine PlayerData::UploadAndSignOut(Ref<Object> announce) {
    co_await WebSingleplayerSave();
    GSSignOut(announce);
}

Routine PlayerData::SignOutWaitLocalLogin(Ref<Object> announce) {
    co_await WaitForLogin();
    // The name in memory may still be that of the account just left, so the device's own is read
    // back from the store.
    if (multiplayerLoggedIn) SetMultiplayerName(KeyValueStore::GetText("multiplayer_name"));
    Answer(announce, Msg::GSSignOutResponse, multiplayerLoggedIn);
}

void PlayerData::GSForceSignOut() {
    if (!GSAuthenticated()) return;
    // Unlike GSSignOut, this uploads no pending changes and starts no new login. The account is
    // dropped here whatever the service answers.
    GameServices::Current().SignOut([this](bool /*succeeded*/) {
        // Or this device would go on uploading over that user's cloud save.
        gs_MultiplayerUId.clear();
        gs_MultiplayerId = 0;
        GSClearAchievementsStatus();
    });
}

}  // namespace corvadine
