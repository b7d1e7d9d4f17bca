/*
 * Runs the game server and its web API in one process until a signal ends it. The command line
 * fills in the settings, then the accounts are opened, the game is started and the web server
 * comes last, since its answers draw on the accounts and the status board. The main thread then
 * drives the game's updates, and a step that fails to start ends the program with a reason.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <utility>

#include "platform/base/log.h"
#include "server/game/game_server.h"
#include "server/web/web_api.h"
#include "server/web/web_server.h"

namespace corvadine::server {
namespace {

constexpr int defaultWebPort = 7080;
// The longest wait between two updates, ten milliseconds, which makes for at most about a hundred
// updates a second.
constexpr timespec tick{.tv_sec = 0, .tv_nsec = 10'000'000};

std::string DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset. Without `HOME` either, the path starts at the working
    // directory.
    if (dataHome && *dataHome) return fmt::format("{}/corvadine/server", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/corvadine/server", home ? home : ".");
}

int Fail(std::string_view reason) {
    fmt::print(stderr, "corvadine-server: {}\n", reason);
    return EXIT_FAILURE;
}

/// Holds back the signals that end the server, here and in the threads to come, so that the main loop can take them.
sigset_t CatchStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int Serve(const GameSettings& settings, int webPort, const std::string& dataDir) {
    // This must come before anything that may start a thread, because a thread inherits the mask
    // of its creator. One that left these signals unblocked could receive them, and the process
    // would end without the shutdown below.
    const sigset_t stopSignals = CatchStopSignals();
    auto accounts = Accounts::Open(dataDir);
    if (!accounts) return Fail(accounts.failure().reason);
    StatusBoard board;
    auto game = GameServer::Start(settings, **accounts, board);
    if (!game) return Fail(game.failure().reason);
    const WebApi api(**accounts, board);
    auto web = WebServer::Start(settings.address, webPort, [&api](const auto& request) { return api.Answer(request); });
    if (!web) return Fail(web.failure().reason);

    fmt::print("Game server on UDP port {}, web API at {}\n", (*game)->Port(), (*web)->BaseAddress());
    // Output to a pipe or a file is buffered, and the ports would otherwise stay unseen while the
    // server runs.
    std::fflush(stdout);
    auto lastTick = std::chrono::steady_clock::now();
    // The call is both the pause and the check for a stop: it gives -1 when the time runs out, and
    // the signal's number when one arrives.
    while (sigtimedwait(&stopSignals, nullptr, &tick) < 0) {
        const auto now = std::chrono::steady_clock::now();
        (*game)->Update(std::chrono::duration<float>(now - std::exchange(lastTick, now)).count());
    }
    // The players are saved and told first, whatever the web clients are doing.
    game->reset();
    return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
    GameSettings settings{.unixTimeAtStart = std::time(nullptr), .randomSeed = std::random_device{}()};
    int webPort = defaultWebPort;
    std::string dataDir = DefaultDataDir();

    CLI::App commandLine("A game server and web API for Corvadine 3.", "corvadine-server");
    commandLine.add_option("--listen", settings.address, "The IPv4 address to listen on; 0.0.0.0 for all")
        ->type_name("ADDRESS")
        ->capture_default_str();
    commandLine.add_option("--port", settings.port, "The game's UDP port; 0 for a free one")->capture_default_str();
    commandLine.add_option("--web-port", webPort, "The web API's TCP port; 0 for a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine.add_option("--data-dir", dataDir, "Where the accounts are kept")->type_name("DIR");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help is thrown too, as a kind of `ParseError`, so it has to be caught
        // first to end without a failure.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }
    return Serve(settings, webPort, dataDir);
}

}  // namespace
}  // namespace corvadine::server

int main(int argc, char** argv) {
    return corvadine::server::Run(argc, argv);
}
