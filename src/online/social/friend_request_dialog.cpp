/*
 * Asks the local player whether to accept a friend request, sends his answer and returns to the
 * game. ShowDialog remembers who asked, and Answer sends nothing if that player has left in the
 * meantime.
 */
#include "online/social/friend_request_dialog.h"

#include "hud/map/map_ui_manager.h"
#include "net/client/mp_client.h"
#include "online/social/player_texts.h"
#include "platform/ui/label.h"

namespace corvadine {

void FriendRequestDialog::Validate(Wiring& wiring) const {
    wiring.Require(requestInfo, "requestInfo");
}

void FriendRequestDialog::ShowDialog(int player) {
    currentPlayer = player;
    requestInfo->SetText(NameOf(PlayerOf(player)) + " wants to be friends with you!");
    object().SetActive(true);
}

void FriendRequestDialog::Answer(bool accept) {
    // Taking the id out and leaving 0 keeps a second press from answering the same player twice.
    const int player = std::exchange(currentPlayer, 0);
    if (IsConnected(player)) MPClient::Instance()->SendFriendRequestResponse(player, accept);
    Hide();
}

void FriendRequestDialog::Hide() {
    object().SetActive(false);
    MapUIManager::Instance()->PlayersListDialogClosed(MapUIManager::CloseTo::Game);
}

}  // namespace corvadine
