/*
 * Shows one player's details and carries out what the card's buttons ask for. Show stores the
 * player and fills the card through UpdateInfo, which also decides which buttons are offered. Each
 * button handler first goes through AcceptPress, which closes the card and checks that the player
 * is still connected, and only then reads his data or opens the next dialog.
 */
#include "online/social/player_info_dialog.h"

#include "core/game_manager.h"
#include "net/client/mp_client.h"
#include "online/social/multiplayer_ui.h"
#include "online/social/player_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace corvadine {
namespace {

using enum MapUIManager::CloseTo;
using enum MultiplayerUI::ChatColors;

constexpr Color stopChaseColor = Color::Hex(0xC33841);

// Ends with a line break, so the status goes below the team; without a team it is empty and the
// status comes first.
std::string TeamLine(int team) {
    const GameManager& game = *GameManager::Instance();
    if (team == robbersTeam) return Colored("Robbers Team", game.robberRed) + "\n";
    return team == copsTeam ? Colored("Cops Team", game.copBlueBrighther) + "\n" : "";
}

// Sets the caption's colour every time, so a caller that wants another colour must set it
// afterwards.
void Offer(Button& button, Label& caption, bool offered) {
    button.SetInteractable(offered);
    caption.SetColor(offered ? Color::white : Color::grey);
}

}  // namespace

void PlayerInfoDialog::Validate(Wiring& wiring) const {
    wiring.Require(playerNameText && playerInfoText, "playerNameText or playerInfoText");
    wiring.Require(chaseButton && friendsButton && pmButton && reportButton, "a button");
    wiring.Require(chaseButtonText && friendsButtonText && pmButtonText && reportButtonText, "a button's caption");
}

void PlayerInfoDialog::Show(int newPlayer) {
    player = newPlayer;
    UpdateInfo();
    object().SetActive(true);
}

void PlayerInfoDialog::Hide(MapUIManager::CloseTo destination) {
    object().SetActive(false);
    MapUIManager::Instance()->PlayersListDialogClosed(destination);
}

void PlayerInfoDialog::UpdateInfo() {
    if (!IsConnected(player)) return;
    const MPPlayerData& data = PlayerOf(player);
    playerNameText->SetText(NameOf(data));
    playerNameText->SetColor(data.playerColor);
    playerInfoText->SetText(TeamLine(data.mpPlayerInfo.playerTeam) + StatusOf(data));

    const bool other = player != MPClient::Instance()->myPlayerId;
    Offer(*pmButton, *pmButtonText, other);
    Offer(*reportButton, *reportButtonText, other);
    Offer(*chaseButton, *chaseButtonText, other);
    const bool chased = MapUIManager::Instance()->GetChaseOwnerId() == player;
    chaseButtonText->SetText(chased ? "<sprite=2>Stop localization" : "<sprite=2>Find Player");
    // Has to follow Offer, which has just painted the caption white or grey.
    if (chased) chaseButtonText->SetColor(stopChaseColor);
    // On the player's own card Unknown stands in for the friend state, which greys the button out.
    UpdateFriendButton(other ? data.isFriend : FriendState::Unknown);
}

void PlayerInfoDialog::UpdateFriendButton(int friendState) {
    Offer(*friendsButton, *friendsButtonText, friendState == FriendState::None);
    if (friendState == FriendState::Friends) {
        friendsButtonText->SetText("<sprite=7>You are friends!");
        // Offer has greyed the caption because no request can be sent, but here it is a statement
        // rather than a refused action, so it turns white again.
        friendsButtonText->SetColor(Color::white);
    } else {
        const bool sent = friendState == FriendState::RequestSent;
        friendsButtonText->SetText(sent ? "<sprite=6>Friend request sent!" : "<sprite=6>Add Friend");
    }
}

// On the player's own card a press does nothing and the card stays open. Otherwise the card is
// hidden before the caller acts, so closing it cannot come after the opening of the next dialog.
bool PlayerInfoDialog::AcceptPress(MapUIManager::CloseTo destination) {
    if (player == MPClient::Instance()->myPlayerId) return false;
    Hide(IsConnected(player) ? destination : Game);
    return IsConnected(player);
}

void PlayerInfoDialog::ChaseButtonPressed() {
    if (!AcceptPress(Game)) return;
    const MPPlayerData& data = PlayerOf(player);
    if (data.mpPlayerInfo.isSpawned != 1) return MultiplayerUI::Notify(Orange, NameOf(data) + " is not yet spawned!");

    MapUIManager& map = *MapUIManager::Instance();
    // Read before the chase is stopped, to tell a toggle from a change of target. With player 5
    // chased, a press on his card only stops the chase, while a press on player 8's card stops it
    // and starts one on 8.
    const bool wasChased = map.GetChaseOwnerId() == player;
    map.StopChasingPlayer(true);
    if (wasChased) return;
    MultiplayerUI::Notify(RobberGreen, NameOf(data) + " will be visible on your minimap until he respawns!");
    map.StartChasingPlayer(player);
}

void PlayerInfoDialog::PMButtonPressed() {
    // Nothing is the destination because another dialog follows at once.
    if (AcceptPress(Nothing)) MapUIManager::Instance()->ShowPMChatDialog(player);
}

void PlayerInfoDialog::ReportButtonPressed() {
    if (AcceptPress(Nothing)) MapUIManager::Instance()->ShowReportDialog(player);
}

void PlayerInfoDialog::AddFriendPressed() {
    // AcceptPress comes first so that PlayerOf is asked only about a connected player. The card
    // therefore closes even if the friend state rules out a request.
    if (!AcceptPress(Game) || PlayerOf(player).isFriend != FriendState::None) return;
    MultiplayerUI::Notify(RobberGreen,
                          fmt::format("Friend request sent! Please wait for {} to respond!", NameOf(PlayerOf(player))));
    MPClient::Instance()->SendFriendRequest(player);
}

}  // namespace corvadine
