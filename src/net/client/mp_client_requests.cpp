/*
 * Turns the local player's actions into messages for the server. Most are a command with two
 * numbers and go through SendClientMessage, while chat, positions and weapon data have messages of
 * their own. Purchases and reward claims expect an answer, so a Waiter holds the object that asked
 * until Answer is called with the same id. Friend requests change the local state as well, which
 * keeps a second press from sending again.
 */
#include "core/messages.h"
#include "hud/map/map_ui_manager.h"
#include "net/client/mp_client.h"
#include "net/wire/chat_messages.h"
#include "net/wire/position_message.h"
#include "net/wire/session_messages.h"

namespace corvadine {

void MPClient::SendClientMessage(ClientCommand messageCode, int shortMessage, int message) {
    SendToServer(NetMsg_ClientMessage{messageCode, shortMessage, message}.CustomSerialize(), NetChannel::Reliable);
}

void MPClient::SendWeaponChange(int currentWeapon) {
    SendClientMessage(ClientCommand::WeaponChange, 0, currentWeapon);
}

void MPClient::SendWeaponReload(int ammo, bool loaded) {
    // Ammo and flag are packed into one number, which OnPlayerReloadWeapon takes apart. A plain
    // count must not exceed the mark, or it would be read as loaded.
    SendClientMessage(ClientCommand::Reload, 0, loaded ? ammo + reloadLoadedMark : ammo);
}

void MPClient::SendDoorCommand(int objectId, int status) {
    SendClientMessage(ClientCommand::Door, objectId, status);
}

void MPClient::SendOtherLoadingStartRequest(int type) {
    SendClientMessage(ClientCommand::HoldStart, type);
}

void MPClient::SendOtherLoadingStopRequest(int type) {
    SendClientMessage(ClientCommand::HoldStop, type);
}

bool MPClient::SendWeaponShopCommand(int type, int weaponId, Object& waiter) {
    // The waiter must be registered before sending, so the answer finds somebody to go to. False
    // means that nothing was sent.
    if (!weaponShopWaiting.Begin(waiter, weaponId)) return false;
    SendClientMessage(ClientCommand::Shop, type, weaponId);
    return true;
}

bool MPClient::SendRewardsClaim(int rewardId, Object& waiter) {
    if (!rewardsWaiting.Begin(waiter, rewardId)) return false;
    SendClientMessage(ClientCommand::ClaimReward, rewardId);
    return true;
}

void MPClient::SendFriendRequest(int player) {
    // A reference, so the new state lands in the players list itself.
    int& state = playersList.Player(player).isFriend;
    if (state != FriendState::None) return;
    state = FriendState::RequestSent;
    SendClientMessage(ClientCommand::Friendship, player, FriendState::RequestSent);
}

void MPClient::SendFriendRequestResponse(int player, bool response) {
    if (int& state = playersList.Player(player).isFriend; state == FriendState::RequestReceived) {
        state = response ? FriendState::Accepted : FriendState::None;
        // Only acceptance is sent. A refusal just resets the local state, and the server is not
        // told.
        if (response) SendClientMessage(ClientCommand::Friendship, player, FriendState::Friends);
    }
    MapUIManager::Instance()->UpdateMiniNotifications();
}

void MPClient::SendChatMessage(std::string message, int chatType) {
    const NetMsg_ChatMessage line{.chatType = chatType, .message = std::move(message)};
    SendToServer(line.CustomSerialize(), NetChannel::Reliable);
}

void MPClient::SendPrivateMessage(int player, std::string message) {
    SendToServer(NetMsg_PrivateMessage{player, std::move(message)}.CustomSerialize(), NetChannel::Reliable);
}

void MPClient::SendPositionsUpdate(const NetMsg_IdentitiesPosUpdate& msg) {
    // Unreliable suits data that is soon replaced: a lost position is not sent again.
    SendToServer(msg.CustomSerialize(), NetChannel::Unreliable);
}

void MPClient::SendWeaponsData(std::vector<NetMsg_WeaponsData::Row> data) {
    SendToServer(NetMsg_WeaponsData{std::move(data)}.CustomSerialize(), NetChannel::Unreliable);
}

void MPClient::RequestMPObjectStatus(int objectId) {
    // Nothing is sent at this point. The id joins the list, and each further request moves the
    // time forward.
    objStatusRequest.push_back(objectId);
    lastObjStatusRequest = Time::Now();
}

// Allows one open request at a time. With a request begun at second 100, a try at 105 is turned
// down. A try at 111 is turned down too, but it answers the old one as refused, so the next try
// can begin.
bool MPClient::Waiter::Begin(Object& newWaiter, int requestId) {
    constexpr float patienceSeconds = 10;
    if (waiter) {
        if (Time::Now() - since > patienceSeconds) Answer(id, ShopAnswer::Refused);
        return false;
    }
    waiter = newWaiter;
    id = requestId;
    since = Time::Now();
    return true;
}

void MPClient::Waiter::Answer(int answeredId, int answer) {
    if (!waiter || answeredId != id) return;
    // The waiter is cleared before it is told, so its handler can begin a new request at once. A
    // late or repeated answer finds no waiter or a different id and is ignored.
    std::exchange(waiter, nullptr)->Send(Msg::OnMPResponse, static_cast<std::uint8_t>(answer));
}

}  // namespace corvadine
