/*
 * Logs the player in to multiplayer, under the game-services account if there is one and under the
 * device's own account otherwise. LoginToMultiplayer starts AutoLoginSteps, which gathers the ids,
 * posts the login and passes the reply to AdoptLoginReply, while LoginTryAgain waits beside it to
 * start over. The getters and setters follow the same split: gs_ fields and keys while signed in,
 * local_ ones otherwise. MPWeaponsDataSync sends the server the ammo counts that changed.
 */
#include "core/messages.h"
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "net/model/mp_unpack_player_stats.h"
#include "net/model/web_text.h"
#include "platform/base/text.h"
#include "platform/scene/time.h"
#include "platform/services/game_services.h"
#include "platform/storage/key_value_store.h"

namespace corvadine {
namespace {

/// A login that has run for longer may be started afresh.
constexpr float loginPatienceSeconds = 10;
constexpr float loginRetrySeconds = 12;

constexpr float uniqueIdPollSeconds = 0.2f;
constexpr int uniqueIdPolls = 51;
/// Gives a silent sign-in to the game services time to finish.
constexpr float signInGraceSeconds = 2;

}  // namespace

// More than a question: while the account's id is still empty it loads the account's data, which
// also replaces multiplayerName.
bool PlayerData::GSAuthenticated() {
    if (!GameServices::Current().IsSignedIn()) return false;
    if (gs_MultiplayerUId.empty()) LoadGSMultiplayerData();
    return true;
}

std::string PlayerData::GSAccountName() {
    return GSAuthenticated() ? GameServices::Current().UserName() : std::string();
}

std::string PlayerData::GetMultiplayerUId() {
    return GSAuthenticated() ? gs_MultiplayerUId : local_MultiplayerUId;
}

int PlayerData::GetMultiplayerId() {
    return GSAuthenticated() ? gs_MultiplayerId : local_MultiplayerId;
}

void PlayerData::SetMultiplayerId(int id) {
    // Asked once, so that the field and the stored key belong to the same account.
    const bool signedIn = GSAuthenticated();
    (signedIn ? gs_MultiplayerId : local_MultiplayerId) = id;
    KeyValueStore::SetInt(signedIn ? "gs_multiplayer_id" : "multiplayer_id", id);
}

void PlayerData::SetMultiplayerName(std::string name) {
    // Asking comes first, as it may load the stored name of the game-services account.
    GSAuthenticated();
    multiplayerName = std::move(name);
    SaveMultiplayerName();
}

Routine PlayerData::WebAskUniqueId() {
    const WebRequest request = MPClient::Instance()->WebGet("getid.php");
    co_await request;
    if (request.Failed()) co_return;

    const std::vector<std::string> fields = Split(request.Text(), ",");
    // Any failure leaves local_MultiplayerUId empty, which is what AutoLoginSteps polls. Once
    // stored, the id is read from the device and not asked for again.
    if (fields.size() < 2 || ParseInt(fields[0]) != webSuccess || fields[1].empty()) co_return;
    local_MultiplayerUId = fields[1];
    KeyValueStore::SetText("multiplayer_uid", local_MultiplayerUId);
}

void PlayerData::LoginToMultiplayer(Object* toAnnounce) {
    // A login that has run for 8 seconds is left alone; one that has run for 11 is stopped and
    // replaced.
    if (loginRoutine && Time::Now() - lastLoginRoutine <= loginPatienceSeconds) return;
    loginRoutine.Stop();
    if (multiplayerLoggedIn) return;

    loginRoutine = Run(AutoLoginSteps(toAnnounce));
    lastLoginRoutine = Time::Now();
    // A restart keeps the retry that is already waiting, so two don't run side by side.
    if (!loginTryAgain) loginTryAgain = Run(LoginTryAgain(toAnnounce));
}

Routine PlayerData::AutoLoginSteps(Ref<Object> toAnnounce) {
    LoadLocalMultiplayerId(true);
    LoadGSMultiplayerData();
    // The id may be on its way from WebAskUniqueId. 51 polls of 0.2 seconds wait about 10 seconds
    // at most and end as soon as it arrives.
    for (int poll = 0; poll < uniqueIdPolls && local_MultiplayerUId.empty(); ++poll) {
        co_await Seconds(uniqueIdPollSeconds);
    }
    co_await Seconds(signInGraceSeconds);

    if (!local_MultiplayerUId.empty()) {
        // The account's id goes before the device's. Cloud progress is asked for only with it,
        // since uploads are made under that id alone.
        const bool signedIn = !gs_MultiplayerUId.empty();
        WebFields form{{"multiplayerId", signedIn ? gs_MultiplayerUId : local_MultiplayerUId}};
        if (signedIn) form.emplace_back("getSingleplayerProgress", 1);
        const WebRequest request = MPClient::Instance()->WebPost("client_login.php", form);
        co_await request;
        if (!request.Failed()) AdoptLoginReply(request.Text());
    }
    // Sent after a failure too, with false, so the one waiting gets an answer. The object may have
    // gone during the waits, hence the checks.
    if (toAnnounce && toAnnounce->IsActive()) toAnnounce->Send(Msg::OnMultiplayerLogin, multiplayerLoggedIn);
}

void PlayerData::AdoptLoginReply(const std::string& reply) {
    // Comes before the check of the id, so the cloud save is handled even when the multiplayer
    // stats can't be unpacked.
    if (!gs_MultiplayerUId.empty()) UnpackSingleplayerProgress(reply);

    std::string nickname;
    const int id = MPUnpackPlayerStats::Unpack(reply, multiplayerStats, nickname);
    if (id == -1) return;
    if (!nickname.empty()) SetMultiplayerName(nickname);
    multiplayerLoggedIn = true;
    SetMultiplayerId(id);
    SyncMultiplayerAchivements();
}

/// It is still running while it retries, so the retry gets no watchdog of its own.
Routine PlayerData::LoginTryAgain(Ref<Object> toAnnounce) {
    for (float waited = 0; waited < loginRetrySeconds; waited += Time::step) {
        if (multiplayerLoggedIn) co_return;
        co_await NextStep();
    }
    // By now the first login is past its 10 seconds of patience, so this call replaces it instead
    // of returning early.
    LoginToMultiplayer(toAnnounce);
}

void PlayerData::MPWeaponsDataSync() {
    // The first call only records the counts and sends nothing, as there is nothing yet to compare
    // them with.
    const bool firstTime = lastSyncedWeaps.empty();
    lastSyncedWeaps.resize(2 * MPWeaponsData::Count);

    std::vector<NetMsg_WeaponsData::Row> changes;
    for (int weapon = 0; weapon < MPWeaponsData::Count; ++weapon) {
        for (const int team : {robbersTeam, copsTeam}) {
            const int ammo = multiplayerStats.Weapons(team)[weapon];
            // The teams alternate in the list, which needs team numbers 0 and 1: weapon 3 of team
            // 1 sits at 2 * 3 + 1 = 7. The exchange records the new count while comparing, so a
            // change is sent once.
            if (std::exchange(lastSyncedWeaps[2 * weapon + team], ammo) != ammo)
                changes.push_back({team, weapon, ammo});
        }
    }
    if (!firstTime && !changes.empty()) MPClient::Instance()->SendWeaponsData(std::move(changes));
}

}  // namespace corvadine
