#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>

#include "server/accounts/accounts.h"
#include "server/game/game_settings.h"
#include "server/status_board.h"
#include "server/web/http.h"
#include "support/online/peer.h"

namespace corvadine {

namespace server {
class GameServer;
class WebApi;
class WebServer;
}  // namespace server

/// The game server and the web API on free loopback ports, with the peers who play there. The game moves only in
/// `Update`, so it keeps to whatever clock its caller has.
class TestServer {
public:
    /// Changes what a new account starts with. `[](MPPlayerStats& stats) { stats.robberMoney = 5000; }`
    using Arrange = std::function<void(MPPlayerStats&)>;

    struct Login {
        int accountId;
        std::string uid;
    };

    enum class WebFault { None, Stopped, Silent, Garbage };

    /// The accounts are kept in `folder`.
    explicit TestServer(const std::string& folder);
    ~TestServer();

    void Update(float elapsedSeconds);
    /// Lets everything that has been sent be answered, in next to no time.
    void Settle();

    // The game server

    /// Takes effect with the next `StartGame`.
    server::GameSettings settings;
    /// Starts it afresh, on the same port. Whoever was connected is not any more.
    void StartGame();
    /// It closes its connections and its port, but stays in the server list.
    void StopGame();
    /// It answers nothing from now on, as if its process had been killed.
    void KillGame() { killed = true; }
    /// It was only held up, and answers what has come in the meantime.
    void ResumeGame() { killed = false; }
    server::GameServer& Game() { return *game; }
    int GamePort() const { return settings.port; }
    /// Makes a robber wanted, as a crime would.
    void MakeWanted(int playerId, float seconds = 120);

    // Peers

    /// In the lobby, unless he is turned away. `from` is as for `Peer`.
    Peer& Connect(const std::string& name, const std::string& uid, const std::string& from = {});
    /// With a new account, standing in the city.
    Peer& Join(const std::string& name, int team, plan::Spot where, const Arrange& arrange = {}, int character = 0);

    // Accounts and the web API

    server::Accounts& Accounts() { return *accounts; }
    Login AddAccount(const std::string& nickname, const Arrange& arrange = {});
    MPPlayerStats StatsOf(const std::string& uid);

    std::string WebApi() const { return webAddress; }
    void SetWebFault(WebFault fault);
    /// From now on this request gets that reply, whatever it asks.
    void OverrideReply(const std::string& name, server::HttpReply reply);
    void ClearOverrides();
    /// All that came with this name, such as "reportplayer.php", oldest first.
    std::vector<server::HttpRequest> Requests(std::string_view name) const;

private:
    void StartWeb();
    server::HttpReply Answer(const server::HttpRequest& request);

    std::unique_ptr<server::Accounts> accounts;
    server::StatusBoard board;
    /// One for the server's life, as it keeps count of what each address asks. Requests are answered side by side.
    std::unique_ptr<server::WebApi> webApi;
    std::unique_ptr<server::GameServer> game;
    bool killed = false;
    std::list<Peer> peers;

    /// Guards the three after it, which the web server's threads use.
    mutable std::mutex mutex;
    WebFault webFault = WebFault::None;
    std::map<std::string, server::HttpReply> overrides;
    std::vector<server::HttpRequest> requests;
    std::condition_variable webFaultChanged;
    int webPort = 0;
    std::string webAddress;
    std::unique_ptr<server::WebServer> web;
};

}  // namespace corvadine
