#include "server/server_test.h"
#include "support/online/crowd.h"

namespace corvadine {
namespace {

using FullServer = ServerTest;

TEST_F(FullServer, KeepsEveryClientUnderItsRateAndEveryoneMovingThroughAFirefight) {
    constexpr int seconds = 60;
    Crowd crowd(server, Street(), maxPlayers - 1);
    Peer& watcher = server.Join("Watcher", copsTeam, Street());
    for (Peer* peer : crowd.peers) peer->messageCount = 0;
    for (int step = 0; step < RoundToInt(seconds / tick); ++step) {
        crowd.Update(tick);
        server.Update(tick);
    }
    for (const Peer* peer : crowd.peers) EXPECT_LT(peer->messageCount, 25 * seconds) << peer->name;
    EXPECT_GT(watcher.Received<NetMsg_DeathMessage>().size(), 3);

    for (Peer* peer : crowd.peers) peer->StopShooting();
    RunFor(15);
    std::map<int, bool> firing;
    for (const auto& shot : watcher.Received<NetMsg_ShootingInfo>()) firing[shot.forPlayer] = shot.shooting;
    EXPECT_GT(firing.size(), 10);
    for (const Peer* peer : crowd.peers) {
        EXPECT_FALSE(firing[peer->id]) << peer->name << " is left firing";
        EXPECT_EQ(Vitals(watcher, *peer), Vitals(*peer, *peer)) << peer->name;
    }
}

TEST_F(FullServer, RelaysEveryVehicleThoughTheyDoNotAllFitInOneMessage) {
    std::vector<Peer*> drivers;
    for (int i = 0; i < maxPlayers; ++i) {
        Peer& driver = *drivers.emplace_back(&server.Join(fmt::format("Driver {}", i), copsTeam, Street()));
        driver.Enter(i);
        server.Settle();
        driver.Teleport(Street());
    }
    for (Peer* driver : drivers) driver->DriveTo(Street(1000).position, 10);
    for (int check = 0; check < 20; ++check) {
        RunFor(0.5f);
        for (int i = 1; i < maxPlayers; ++i) {
            const VehiclePositionInfo seen = drivers[0]->vehicles.at(i).currentPosition.value();
            ASSERT_TRUE(Near(seen.position, drivers[i]->spot.position, 3)) << i;
            ASSERT_FALSE(seen.compressed);
        }
    }
}

}  // namespace
}  // namespace corvadine
