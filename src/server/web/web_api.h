#pragma once

#include "server/accounts/accounts.h"
#include "server/status_board.h"
#include "server/web/http.h"
#include "server/web/request_limit.h"

namespace corvadine::server {

/// The answers to the game's nine web requests. A request that is refused changes nothing.
class WebApi {
public:
    /// The id under which the one game server is listed.
    static constexpr int gameServerId = 1;

    WebApi(Accounts& accounts, const StatusBoard& board);

    /// Any thread may ask.
    HttpReply Answer(const HttpRequest& request) const;

private:
    HttpReply GetId(const HttpRequest& request) const;
    HttpReply ClientLogin(const HttpRequest& request) const;
    HttpReply GameServicesLogin(const HttpRequest& request) const;
    HttpReply SaveSingleplayer(const HttpRequest& request) const;
    HttpReply ListServersAndFriends(const HttpRequest& request) const;
    HttpReply Unfriend(const HttpRequest& request) const;
    HttpReply LoadTop(const HttpRequest& request) const;
    HttpReply SetName(const HttpRequest& request) const;
    HttpReply ReportPlayer(const HttpRequest& request) const;

    /// The account that a request names by these two fields, if they agree.
    std::optional<Account> Authenticate(const HttpRequest& request, std::string_view idField,
                                        std::string_view uidField) const;

    Accounts& accounts;
    const StatusBoard& board;
    /// They cost a little room each, and are free to ask for.
    mutable RequestLimit newAccounts, reports;
};

}  // namespace corvadine::server
