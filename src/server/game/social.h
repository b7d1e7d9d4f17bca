#pragma once

#include "server/accounts/accounts.h"
#include "server/game/roster.h"

namespace corvadine::server {

/// Chat, private messages and friend requests. Texts pass as they were typed: each client cleans what it shows.
class Social {
public:
    Social(Roster& roster, Accounts& accounts) : roster(roster), accounts(accounts) {}

    void OnChat(const Player& sender, ByteView bytes);
    void OnPrivateMessage(const Player& sender, ByteView bytes);
    /// `state` is `FriendState::RequestSent` for a request, and `FriendState::Friends` for accepting one.
    void OnFriendship(Player& sender, int otherId, int state);

private:
    Roster& roster;
    Accounts& accounts;
};

}  // namespace corvadine::server
