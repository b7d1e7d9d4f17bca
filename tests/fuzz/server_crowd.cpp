// What several clients send to a server at once: players, and strangers who have yet to register or never will.

#include "fuzz.h"
#include "server/game/game_server.h"
#include "support/engine/engine_test.h"
#include "support/online/peer.h"

namespace corvadine {
namespace {

constexpr int savings = 20000;
/// Nobody could guess it, so nobody can take his place.
const std::string cidUId = "cid-5f0c2a9e4b7d4e31a8c6f2b90d1e7a43";

/// Every input finds the same accounts.
server::Accounts& FreshAccounts(std::span<const std::string> uids) {
    static const TemporaryFolder folder;
    static const auto accounts = std::move(*server::Accounts::Open(folder.Path()));
    MPPlayerStats stats;
    stats.robberMoney = stats.copMoney = savings;
    for (const std::string& uid : uids) {
        const auto account = accounts->Find(uid);
        accounts->SaveStats((account ? account : accounts->Create(uid))->id, stats, 0);
    }
    return *accounts;
}

/// A connection that sends only what it is given, registration included.
struct Stranger {
    explicit Stranger(std::uint16_t port)
        : transport(Transport::Open(ProtocolSettings())), connection(*transport->Connect("127.0.0.1", port)) {}

    void Update() {
        transport->Pump(0);
        while (transport->NextEvent()) {
        }
        transport->Flush();
    }

    std::unique_ptr<Transport> transport;
    Transport::Connection connection;
};

}  // namespace

void Fuzz(ByteView input) {
    const std::string uids[] = {"Ann", "Bob", cidUId};
    server::Accounts& accounts = FreshAccounts(uids);
    server::StatusBoard board;
    const auto game = std::move(*server::GameServer::Start({.port = 0}, accounts, board));
    Peer ann(uids[0], uids[0], game->Port()), bob(uids[1], uids[1], game->Port()), cid("Cid", cidUId, game->Port());
    Stranger first(game->Port()), second(game->Port());
    const auto run = [&](int ticks, float seconds) {
        for (; ticks > 0; --ticks) {
            for (Peer* peer : {&ann, &bob, &cid}) peer->Update(seconds);
            for (Stranger* stranger : {&first, &second}) stranger->Update();
            game->Update(seconds);
        }
    };

    run(5, 0);
    ann.ChooseTeam(robbersTeam);
    cid.ChooseTeam(copsTeam);
    run(2, 0);
    Require(game->Players().Find(cid.id), "a player has not got in");

    // Each piece goes to the sender that its first byte names, on the channel that it also names.
    while (!input.empty()) {
        const std::uint8_t choice = input[0];
        input = input.subspan(1);
        if (input.empty()) break;
        const auto piece = TakePiece(input);
        const int channel = choice & 0x80 ? NetChannel::Unreliable : NetChannel::Reliable;
        switch (choice % 4) {
        case 0: ann.SendBytes(piece); break;
        case 1: bob.SendBytes(piece); break;
        default: {
            Stranger& stranger = choice % 4 == 2 ? first : second;
            stranger.transport->Send(stranger.connection, channel, piece);
        }
        }
        run(1, choice & 0x40 ? 1.5f : 0.02f);
    }
    run(3, 1);

    Require(game->Players().Find(cid.id) && !cid.disconnected, "others have thrown a player out");
    const MPPlayerStats stats = accounts.Find(cidUId)->Stats();
    Require(stats.robberMoney >= savings && stats.copMoney >= savings, "others have spent a player's money");
}

}  // namespace corvadine
