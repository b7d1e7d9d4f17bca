/*
 * Runs the multiplayer screen that holds the players list and its dialogs, and the notices about
 * messages, friend requests and rewards. OpenSocialScreen leaves the big map and clears the
 * canvas, after which the list or a dialog is put on it; HidePlayersList takes everything down
 * again. PlayersListDialogClosed decides where a closing dialog leads. UpdateMiniNotifications
 * gathers the counts, hands them to UpdateSocialButtons and writes the line of sprites.
 */
#include <algorithm>

#include "core/game_controller.h"
#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/game_hud.h"
#include "hud/map/map_ui_manager.h"
#include "hud/widget_effects.h"
#include "net/client/mp_client.h"
#include "online/social/friend_request_dialog.h"
#include "online/social/player_info_dialog.h"
#include "online/social/players_list_row_info.h"
#include "online/social/pm_chat_dialog.h"
#include "online/social/report_dialog.h"
#include "online/social/rewards_dialog.h"
#include "platform/base/lists.h"
#include "platform/ui/canvas.h"

namespace corvadine {
namespace {

/// The social buttons close up to the left.
constexpr Vec2 socialButtonPlaces[] = {{188.1f, -31.8f}, {251.5f, -31.8f}, {315.1f, -31.8f}};

std::string Counted(int count, std::string_view noun) {
    // A count of 1 gives "1 message" and 3 gives "3 messages". UpdateSocialButtons also builds the
    // text for 0, then drops it along with the hidden button.
    return fmt::format("{} {}{}", count, noun, count > 1 ? "s" : "");
}

/// The players who wait for an answer to their offer of friendship.
std::vector<int> FriendRequests() {
    const MPPlayersList& roster = MPClient::Instance()->playersList;
    std::vector<int> players = roster.ConnectedIds();
    std::erase_if(players, [&](int id) { return roster.Player(id).isFriend != FriendState::RequestReceived; });
    return players;
}

/// Also gives an open rewards dialog its video button, or takes it away.
bool OfferVideo(RewardsDialog& dialog) {
    const bool available = GameController::Instance()->RewardsVideoAvailable();
    // Shown again only when the button has to change, or each update would reopen the dialog; a
    // closed one is left closed.
    if (dialog.IsLive() && dialog.HaveVideo() != available) dialog.Show();
    return available;
}

}  // namespace

void MapUIManager::ShowPlayersList() {
    OpenSocialScreen();
    // Filled before the panel is activated, so that no outdated rows are seen.
    UpdatePlayersList();
    playersListPanel->SetActive(true);
}

void MapUIManager::HidePlayersList(bool showBigMap) {
    canvasPlayersList->SetEnabled(false);
    ClearSocialScreen();
    playersListActive = false;
    if (showBigMap) ShowBigMap();
}

/// Leaves the big map for the list's canvas, with nothing on it yet.
void MapUIManager::OpenSocialScreen() {
    if (bigMapActive) HideBigMap(false);
    ClearSocialScreen();
    canvasPlayersList->SetEnabled(true);
    playersListActive = true;
}

/// A death takes the screen away from an open dialog, and a conversation left open would count its new lines as read.
void MapUIManager::ClearSocialScreen() {
    playersListPanel->SetActive(false);
    SetShown(*playerInfoDialog, false);
    SetShown(*pmChatDialog, false);
    SetShown(*reportDialog, false);
    SetShown(*friendReqDialog, false);
}

void MapUIManager::RefreshSocialScreen() {
    // One thing is refreshed per call, and the two dialogs are tested before the list.
    if (playerInfoDialog->IsLive()) {
        playerInfoDialog->UpdateInfo();
    } else if (pmChatDialog->IsLive()) {
        pmChatDialog->UpdateInfo();
    } else if (playersListPanel->IsActiveSelf()) {
        UpdatePlayersList();
    }
}

void MapUIManager::UpdatePlayersList() {
    const MPClient& client = *MPClient::Instance();
    std::vector<int> players = client.playersList.ConnectedIds();
    // The player's own id sorts as 0 and so comes first: 3, 5, 8 with 5 as myPlayerId becomes 5,
    // 3, 8. This holds as long as the other ids are above 0.
    std::ranges::sort(players, {}, [&](int id) { return id == client.myPlayerId ? 0 : id; });
    PlayersListRowInfo::List(players, playersListRows, playersListRowPrefab, *playersListContent, true);
    playersListSubtitle->SetText(
        fmt::format("<size=14>{} online players | Server: {} Ping: {}</size>\nTouch any player for more options!",
                    players.size(), Literal(client.serverName), client.serverPing));
}

void MapUIManager::UpdatePlayersListRow(int player) {
    for (PlayersListRowInfo* row : playersListRows) {
        if (row->playerId == player) row->UpdatePlayerInfo(player);
    }
}

void MapUIManager::ShowPlayerInfoDialog(int player) {
    // A player may have left since the row was drawn.
    if (!MPClient::Instance()->playersList.IsConnected(player)) return;
    playersListPanel->SetActive(false);
    playerInfoDialog->Show(player);
}

void MapUIManager::ShowPMChatDialog(int player) {
    pmChatDialog->Show(player);
}

void MapUIManager::ShowReportDialog(int player) {
    reportDialog->Show(player);
}

void MapUIManager::ShowUnreadPM() {
    // Asked before anything is touched, so with nothing unread the current screen stays.
    if (!pmChatDialog->ShowUnreadPM()) return;
    OpenSocialScreen();
    // Must follow OpenSocialScreen, which hides this dialog.
    pmChatDialog->Show(0);
}

void MapUIManager::ShowFriendRequest() {
    const std::vector<int> requests = FriendRequests();
    if (requests.empty()) return;
    OpenSocialScreen();
    // One request at a time, the first in the roster's order; the others keep counting in
    // HaveFriendRequests.
    friendReqDialog->ShowDialog(requests.front());
}

void MapUIManager::ShowRewardsDialog() {
    DialogsUI::Instance()->ShowRewardsDialog();
}

int MapUIManager::HaveFriendRequests() const {
    return Count(FriendRequests());
}

void MapUIManager::PlayersListDialogClosed(CloseTo destination) {
    switch (destination) {
    case CloseTo::Nothing: break;
    case CloseTo::Game:
        HidePlayersList(false);
        ShowGameHud();
        ShowMiniMap();
        break;
    case CloseTo::PlayersList: ShowPlayersList(); break;
    case CloseTo::PlayerCard:
        SetShown(*reportDialog, false);
        SetShown(*pmChatDialog, false);
        // The card still holds the player it last showed, so it reopens for the same one.
        playerInfoDialog->Show(playerInfoDialog->player);
        break;
    }
}

void MapUIManager::UpdateMiniNotifications() {
    if (!InMultiplayer()) return;
    RewardsDialog& rewardsDialog = *DialogsUI::Instance()->rewardsDialog;
    rewardsDialog.CheckIfFull();
    const int videos = OfferVideo(rewardsDialog) ? 1 : 0;
    // An available video counts as one more reward, so it alone is enough to light the sprite. The
    // button's count asks with excludeFull off, the sprite line with it on.
    const auto rewards = [&](bool excludeFull) {
        return PlayerData::Instance()->multiplayerStats.HaveRewards(GameManager::Instance()->playerTeam, excludeFull) +
               videos;
    };
    const int messages = pmChatDialog->UnreadMessages();
    const int requests = HaveFriendRequests();
    UpdateSocialButtons(messages, requests, rewards(false));

    const bool atRisk = InHighRiskArea();
    const int wanted = PlayerIsCop() ? MPClient::Instance()->playersList.TotalWantedPlayers() : 0;
    std::string line = atRisk ? "<sprite=5>" : "";
    if (wanted > 0) line += fmt::format("<sprite=1>{} ", wanted);
    // Messages and requests share one sprite: 2 and 1 show as 3.
    if (requests + messages > 0) line += fmt::format("<sprite=8>{}", requests + messages);
    if (rewards(true) > 0) line += "<sprite=15>";
    miniNotifications->SetText(line);
    bigMapHighRiskLabel->SetActive(atRisk);
}

void MapUIManager::UpdateSocialButtons(int messages, int requests, int rewards) {
    int place = 0;
    const auto lineUp = [&](UiRect& button, Label& caption, bool shown, std::string text) {
        SetShown(button, shown);
        if (!shown) return;
        // The index moves on only for a shown button, so gaps close: without messages, requests
        // take 188.1 and rewards 251.5. Three calls use at most the three places; a fourth button
        // needs another entry.
        button.SetAnchoredPosition(socialButtonPlaces[place++]);
        caption.SetText(std::move(text));
    };
    lineUp(*newMessagesButton, *newMessagesButtonText, messages > 0, Counted(messages, "message"));
    lineUp(*newFriendsButton, *newFriendsButtonText, requests > 0, Counted(requests, "request"));
    // Stays up even at 0, just without a number, and comes last because the others may drop out
    // before it.
    lineUp(*rewardsButton, *rewardsButtonText, true, rewards > 0 ? Counted(rewards, "reward") : "Rewards");
}

}  // namespace corvadine
