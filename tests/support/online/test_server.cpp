/*
 * Runs a game server and a web API in one process, sharing one set of accounts and one status
 * board, and drives the peers that connect to them. The game and the peers advance in Update, on
 * the caller's thread, while web requests reach Answer on the web server's threads. The mutex
 * therefore guards the fault, the overrides and the request log. Both servers get a free port at
 * first and keep it through restarts.
 */
#include "support/online/test_server.h"

#include <ctime>

#include "platform/base/log.h"
#include "server/accounts/credentials.h"
#include "server/game/game_server.h"
#include "server/game/wanted.h"
#include "server/web/web_api.h"
#include "server/web/web_server.h"

namespace corvadine {
namespace {

template <class T>
T OrDie(Result<T> result) {
    // Fatal must not return, since the next line takes the value out of the result.
    if (!result) Fatal(result.failure().reason);
    return std::move(*result);
}

}  // namespace

TestServer::TestServer(const std::string& folder)
    : accounts(OrDie(server::Accounts::Open(folder))), webApi(std::make_unique<server::WebApi>(*accounts, board)) {
    settings.port = 0;
    settings.unixTimeAtStart = std::time(nullptr);
    settings.hourAtStart = 11;
    StartGame();
    StartWeb();
}

TestServer::~TestServer() {
    // Wakes requests held by the Silent fault, which would otherwise go on waiting, and then takes
    // the web server down.
    SetWebFault(WebFault::Stopped);
}

void TestServer::Update(float elapsedSeconds) {
    for (Peer& peer : peers) peer.Update(elapsedSeconds);
    if (game && !killed) game->Update(elapsedSeconds);
}

void TestServer::Settle() {
    // Enough rounds for the longest exchange, which is the handshake.
    for (int round = 0; round < 8; ++round) Update(1e-4f);
}

void TestServer::StartGame() {
    // The old server has to let go of its port before the new one binds it again.
    StopGame();
    killed = false;
    game = OrDie(server::GameServer::Start(settings, *accounts, board));
    settings.port = game->Port();
}

void TestServer::StopGame() {
    game.reset();
}

void TestServer::MakeWanted(int playerId, float seconds) {
    server::MakeWanted(game->Players(), *game->Players().Find(playerId), seconds);
}

Peer& TestServer::Connect(const std::string& name, const std::string& uid, const std::string& from) {
    // A list keeps its elements in place, so the references handed out survive later connections.
    Peer& peer = peers.emplace_back(name, uid, GamePort(), from);
    Settle();
    return peer;
}

Peer& TestServer::Join(const std::string& name, int team, plan::Spot where, const Arrange& arrange, int character) {
    Peer& peer = Connect(name, AddAccount(name, arrange).uid);
    peer.ChooseTeam(team, character);
    // The team choice is dealt with before the spawn is asked for.
    Settle();
    peer.Spawn(where);
    Settle();
    return peer;
}

TestServer::Login TestServer::AddAccount(const std::string& nickname, const Arrange& arrange) {
    const std::string uid = *server::NewUId();
    const server::Account account = *accounts->Create(uid);
    // An empty nickname skips the renaming. A name already taken ends the run, rather than leaving
    // the test with a wrongly named account.
    if (!nickname.empty() && accounts->Rename(account.id, nickname) != server::Accounts::Outcome::Done) {
        Fatal(fmt::format("another account goes by \"{}\"", nickname));
    }
    if (arrange) {
        MPPlayerStats stats = account.Stats();
        arrange(stats);
        accounts->SaveStats(account.id, stats, board.Read().unixTime);
    }
    return {account.id, uid};
}

MPPlayerStats TestServer::StatsOf(const std::string& uid) {
    return accounts->Find(uid).value().Stats();
}

void TestServer::SetWebFault(WebFault fault) {
    {
        const std::scoped_lock lock(mutex);
        webFault = fault;
    }
    webFaultChanged.notify_all();
    if (fault == WebFault::Stopped) return web.reset();
    if (!web) StartWeb();
}

void TestServer::OverrideReply(const std::string& name, server::HttpReply reply) {
    const std::scoped_lock lock(mutex);
    overrides[name] = std::move(reply);
}

void TestServer::ClearOverrides() {
    const std::scoped_lock lock(mutex);
    overrides.clear();
}

std::vector<server::HttpRequest> TestServer::Requests(std::string_view name) const {
    const std::scoped_lock lock(mutex);
    std::vector<server::HttpRequest> found = requests;
    std::erase_if(found, [name](const server::HttpRequest& request) { return request.name != name; });
    return found;
}

void TestServer::StartWeb() {
    web =
        OrDie(server::WebServer::Start("127.0.0.1", webPort, [this](const auto& request) { return Answer(request); }));
    webPort = web->Port();
    webAddress = web->BaseAddress();
}

server::HttpReply TestServer::Answer(const server::HttpRequest& request) {
    std::unique_lock lock(mutex);
    // Logged before any fault or override applies, so Requests also lists calls that got a bad
    // reply.
    requests.push_back(request);
    if (webFault == WebFault::Garbage) return {"<html>(1337,=){\xff"};
    if (webFault == WebFault::Silent) {
        // Waiting releases the mutex. Any change of fault ends the wait, and the held request then
        // gets a server error, even if the new fault is None.
        webFaultChanged.wait(lock, [this] { return webFault != WebFault::Silent; });
        return {"", server::HttpReply::ServerError};
    }
    if (const auto found = overrides.find(request.name); found != overrides.end()) return found->second;
    // Released so that the real API can work on several requests side by side.
    lock.unlock();
    return webApi->Answer(request);
}

}  // namespace corvadine
