/*
 * Runs the wait of a downed robber for help from his crew, and the revive from the helper's side.
 * ShouldWaitForRevive starts a routine that asks the server, waits for its answer and counts down
 * on the screen. The server's statuses come in through OnReviveStatusChanged, which writes them to
 * waitingRevive, and the routine reads that same field. Special statuses share it with the seconds
 * left, so both must be compared through ToSeconds.
 */
#include "core/custom_ads_manager.h"
#include "core/game_manager.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_characters_streamer.h"
#include "net/sync/mp_floating_nickname.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"

namespace corvadine {
namespace {

constexpr float answerTimeoutSeconds = 5;

/// A status as `waitingRevive` holds it.
constexpr float ToSeconds(int status) {
    return static_cast<float>(status) / 10;
}

void ShowSecondsLeft(float seconds) {
    StatsUI::Instance()->UpdateWaitForRevive(
        fmt::format("Waiting for revive\n<color=red>{}</color>", static_cast<int>(seconds)));
}

}  // namespace

// More than a question: when it returns true, the wait has already begun. That takes a robber who
// belongs to a connected job crew of at least two. Any earlier wait is stopped first, so two
// routines never count down the same field.
bool MPClient::ShouldWaitForRevive() {
    if (GameManager::Instance()->playerTeam != GameManager::Robber) return false;
    const MPJob* site = MPJobs::Instance()->CurrentJobInfo();
    if (!site || site->CrewCount() < 2 || !site->IsMember(myPlayerId) || !isConnected) return false;
    reviveWait.Stop();
    reviveWait = Run(WaitForReviveTimer());
    return true;
}

void MPClient::ReviveLoadingComplete() {
    // Requires the character streamer, which is used without a check.
    ReviveOffer& offer = charactersStreamer->reviveOffer;
    offer.ReviveLoadingComplete();
    SendClientMessage(ClientCommand::Revive, 0, offer.GetReviveId());
}

void MPClient::ClearPlayersReviveInfo() {
    for (int id : playersList.ConnectedIds()) {
        MPPlayerData& player = playersList.Player(id);
        player.waitingRevive = 0;
        if (MPFloatingNickname* tag = player.NameTag()) tag->SetWaitingRevive(false);
    }
}

Routine MPClient::WaitForReviveTimer() {
    // The server's statuses arrive in this.
    float& secondsLeft = MyPlayerData().waitingRevive;
    // Cleared before asking, so a leftover from an earlier wait is not taken for the answer.
    secondsLeft = 0;
    SendClientMessage(ClientCommand::WaitForRevive);
    CustomAdsManager::Instance()->ShowBannerAd();

    const float deadline = Time::Now() + answerTimeoutSeconds;
    co_await Until([&] {
        return secondsLeft > 0 || secondsLeft == ToSeconds(ReviveStatus::Cancelled) || Time::Now() >= deadline;
    });
    // No answer within 5 seconds ends the same way as a cancelled wait.
    if (secondsLeft <= 0) {
        GameManager::Instance()->CancelRevive();
        co_return;
    }

    ShowSecondsLeft(secondsLeft);
    StatsUI::Instance()->ShowWaitForRevive();
    co_await Seconds(1);
    while (secondsLeft > 0) {
        // From 3 the display goes 3, 2, 1, 0, one second each. A status that arrives meanwhile
        // replaces the count.
        ShowSecondsLeft(--secondsLeft);
        co_await Seconds(1);
    }
    const bool crewIsDead = std::exchange(secondsLeft, 0) == ToSeconds(ReviveStatus::CrewDead);
    StatsUI::Instance()->UpdateWaitForRevive(crewIsDead ? "\n<color=red>All crew members are dead!</color>"
                                                        : "\n<color=red>You ran out of time!</color>");
}

void MPClient::AbandonReviveWait() {
    reviveWait.Stop();
    // The routine shows the banner but does not hide it, so stopping it is not enough.
    CustomAdsManager::Instance()->HideBannerAd();
}

void MPClient::OnReviveStatusChanged(int player, int message) {
    if (playersList.IsConnected(player)) {
        MPPlayerData& downed = playersList.Player(player);
        const bool revived = message == ReviveStatus::Revived;
        downed.waitingRevive = revived ? 0 : ToSeconds(message);
        if (revived && player == myPlayerId && IsInCity()) GameManager::Instance()->RevivePlayer();
        if (message == ReviveStatus::Died && downed.mpPlayerInfo.isSpawned == 1) downed.ShowHealthOnMap(downed.health);
        if (MPFloatingNickname* tag = downed.NameTag()) tag->SetWaitingRevive(downed.waitingRevive > 0);
    }
    // The offer is told even if the player is no longer connected.
    if (charactersStreamer) charactersStreamer->reviveOffer.OnReviveStatusChanged(player, message);
}

}  // namespace corvadine
