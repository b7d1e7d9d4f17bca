// What anybody can ask of the web API, of accounts that exist and of those that do not.

#include "fuzz.h"
#include "server/web/web_api.h"
#include "support/engine/engine_test.h"

#include <fmt/core.h>

namespace corvadine {
namespace {

using server::HttpReply;
using server::HttpRequest;

// Chance alone would seldom name a route or a field, or an account that exists.
constexpr std::string_view routes[] = {"getid.php",        "clientlogin.php", "gslogin.php", "singleplayersave.php",
                                       "masterserver.php", "unfriend.php",    "loadtop.php", "setname.php",
                                       "reportplayer.php"};
constexpr std::string_view keys[] = {"multiplayerId",
                                     "local_MultiplayerUId",
                                     "local_MultiplayerId",
                                     "gs_MultiplayerUId",
                                     "getSingleplayerProgress",
                                     "progress",
                                     "action",
                                     "version",
                                     "fid",
                                     "nickname",
                                     "reporterName",
                                     "reportedName",
                                     "reason",
                                     "pid",
                                     "aid",
                                     "money",
                                     "jobs",
                                     "items",
                                     "weapons",
                                     "uid",
                                     "id",
                                     "credential"};

/// Ann's and Bob's.
struct Known {
    int id;
    std::string uid;
};

/// A value of the input's choosing, or one that names a known account.
std::string Value(std::span<const std::uint8_t> piece, const std::vector<Known>& known) {
    if (piece.size() == 1 && !known.empty()) {
        const Known& account = known[piece[0] / 2 % known.size()];
        return piece[0] % 2 ? account.uid : std::to_string(account.id);
    }
    return std::string(AsText(piece));
}

/// Opening a database for each input would take most of the time, so the accounts carry on from one to the next.
server::Accounts& SharedAccounts(std::vector<Known>& known) {
    static const TemporaryFolder folder;
    static const auto accounts = std::move(*server::Accounts::Open(folder.Path()));
    for (const char* uid : {"ann-0123456789abcdef", "bob-fedcba9876543210"}) {
        auto account = accounts->Find(uid);
        if (!account) account = accounts->Create(uid);
        known.push_back({account->id, uid});
    }
    accounts->Befriend(known[0].id, known[1].id);
    return *accounts;
}

}  // namespace

void Fuzz(std::span<const std::uint8_t> input) {
    std::vector<Known> known;
    server::Accounts* const accounts = &SharedAccounts(known);
    server::StatusBoard board;
    const server::WebApi api(*accounts, board);

    // Each request is a route, whose last byte also gives the method, then pairs of a key and a value, up to an empty
    // key.
    while (!input.empty()) {
        HttpRequest request;
        const auto route = TakePiece(input);
        const bool posted = !route.empty() && route.back() & 0x80;
        request.method = posted ? HttpRequest::Method::Post : HttpRequest::Method::Get;
        request.name =
            route.size() == 1 ? std::string(routes[route[0] % std::size(routes)]) : std::string(AsText(route));
        while (!input.empty()) {
            const auto key = TakePiece(input);
            if (key.empty() || input.empty()) break;
            const std::string name =
                key.size() == 1 ? std::string(keys[key[0] % std::size(keys)]) : std::string(AsText(key));
            request.fields[name] = Value(TakePiece(input), known);
        }
        const bool namesBob = std::ranges::any_of(
            request.fields, [&](const auto& field) { return field.second.find(known[1].uid) != std::string::npos; });
        const auto before = accounts->Find(known[1].uid);
        const HttpReply reply = api.Answer(request);
        Require(reply.status >= 100 && reply.status < 600, "an answer with no status");
        if (namesBob || !before) continue;
        const auto after = accounts->Find(known[1].uid);
        Require(after && after->nickname == before->nickname && after->statsText == before->statsText,
                "a request without his credential has changed an account");
    }
}

}  // namespace corvadine
