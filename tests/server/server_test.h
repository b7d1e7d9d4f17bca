#pragma once

#include "content/plan/places.h"
#include "support/engine/engine_test.h"
#include "support/online/test_server.h"

namespace corvadine {

/// The server with scripted peers, and no game.
class ServerTest : public testing::Test {
protected:
    using Pairs = std::vector<std::pair<int, int>>;

    static constexpr float tick = 0.02f;

    /// Along a pavement that lies in no high-risk area.
    static plan::Spot Street(float metres = 0) {
        return {plan::RobberSpawns().front().Offset(0, 0, metres), plan::east};
    }

    static TestServer::Arrange Carrying(SpecialItem item, int count = 1) {
        return [=](MPPlayerStats& stats) { stats.robberSpecialWeapons = WithCount(noSpecialItems, item, count); };
    }

    void RunFor(float seconds) {
        for (int left = RoundToInt(seconds / tick); left > 0; --left) server.Update(tick);
        server.Settle();
    }

    /// Single shots, a quarter of a second apart.
    void Shoot(Peer& shooter, int weapon, const Peer& target, int rounds = 1) {
        shooter.Draw(weapon);
        for (; rounds > 0; --rounds) {
            shooter.Shoot({target.id});
            RunFor(0.25f);
        }
    }

    /// Health and armour, as `viewer` knows them.
    static std::pair<int, int> Vitals(const Peer& viewer, const Peer& of) {
        return {viewer.players.at(of.id).health, viewer.players.at(of.id).armour};
    }
    MPPlayerStats Stored(const Peer& peer) { return server.StatsOf(peer.uid); }

    TemporaryFolder folder;
    TestServer server{folder.Path()};
};

}  // namespace corvadine
