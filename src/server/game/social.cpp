/*
 * Passes chat and private messages on to other players and settles friend requests. A message that
 * is unreadable or empty is dropped without an answer. A request waits as a flag on the player who
 * received it, until that player accepts and the accounts record the friendship.
 */
#include "server/game/social.h"

#include <utility>

#include "net/wire/chat_messages.h"

namespace corvadine::server {

void Social::OnChat(const Player& sender, ByteView bytes) {
    NetMsg_ChatMessage line;
    if (!line.ReadAsTyped(bytes) || line.message.empty()) return;
    const bool teamOnly = line.chatType == NetMsg_ChatMessage::OwnTeam;
    if (!teamOnly && line.chatType != NetMsg_ChatMessage::Everyone) return;
    // Whatever id the client wrote here is replaced, so a line carries its real sender.
    line.fromPlayer = sender.id;
    line.color = 0;
    for (Player* reader : roster.All()) {
        if (!teamOnly || reader->Team() == sender.Team()) roster.SendWords(*reader, line);
    }
}

void Social::OnPrivateMessage(const Player& sender, ByteView bytes) {
    NetMsg_PrivateMessage letter;
    if (!letter.ReadAsTyped(bytes) || letter.message.empty()) return;
    // The field arrives with the addressee's id and leaves with the sender's.
    Player* addressee = roster.Find(std::exchange(letter.player, sender.id));
    if (addressee && addressee != &sender) roster.SendWords(*addressee, letter);
}

void Social::OnFriendship(Player& sender, int otherId, int state) {
    Player* other = roster.Find(otherId);
    if (!other || other == &sender) return;
    if (state == FriendState::RequestSent) {
        other->friendRequestsFrom.set(sender.id);
        return roster.Tell(*other, ServerCommand::Friendship, sender.id, FriendState::RequestReceived);
    }
    if (state != FriendState::Friends || !sender.friendRequestsFrom[other->id]) return;
    // The flags are cleared only after this succeeds, so a failed acceptance can be tried again.
    // Both directions are cleared, as each may have asked the other.
    if (!accounts.Befriend(sender.accountId, other->accountId)) return;
    for (auto [one, another] : {std::pair(&sender, other), std::pair(other, &sender)}) {
        one->friendRequestsFrom.reset(another->id);
        roster.Tell(*one, ServerCommand::Friendship, another->id, FriendState::Friends);
    }
}

}  // namespace corvadine::server
