/*
 * Fills a server with a crowd of players, advances it by 120 simulated seconds, and measures its
 * processor time and the messages to its busiest client.
 */
#include <ctime>

#include "bench.h"
#include "server/game/game_server.h"
#include "support/online/crowd.h"

namespace corvadine {
namespace {

/// As `corvadine-server` runs.
constexpr float tick = 0.01f;
constexpr int seconds = 120;

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

TEST_F(Bench, Server) {
    const TemporaryFolder folder;
    TestServer server(folder.Path());
    Crowd crowd(server, plan::RobberSpawns().front(), maxPlayers);
    // Whatever arrived while the crowd was being set up does not count.
    for (Peer* peer : crowd.peers) peer->messageCount = 0;

    double serverSeconds = 0;
    for (int step = 0; step < RoundToInt(seconds / tick); ++step) {
        crowd.Update(tick);
        for (Peer* peer : crowd.peers) peer->Update(tick);
        // Only the server's own update lies between the two readings, so moving the crowd stays
        // out of the sum. 6 seconds of it over 120 would be 5%.
        const double start = ProcessorSeconds();
        server.Game().Update(tick);
        serverSeconds += ProcessorSeconds() - start;
    }
    const Peer* busiest = std::ranges::max(crowd.peers, {}, &Peer::messageCount);
    AtMost("24 players, messages to the busiest client", static_cast<double>(busiest->messageCount) / seconds, 25,
           "/s");
    AtMost("24 players, the server's share of one core", 100 * serverSeconds / seconds, 5, "%");
}

}  // namespace corvadine
