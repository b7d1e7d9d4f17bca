// What a client can send, to a server on which a robbery is about to start.

#include "fuzz.h"
#include "server/game/game_server.h"
#include "support/engine/engine_test.h"
#include "support/online/peer.h"

namespace corvadine {
namespace {

constexpr int savings = 20000;
constexpr int jewelryStore = static_cast<int>(plan::SiteId::JewelryStore);

/// Every input finds the same accounts.
server::Accounts& FreshAccounts(std::span<const std::string> uids) {
    // Folder and accounts outlive a single input, so the stats are written anew each time and undo
    // what the last input changed.
    static const TemporaryFolder folder;
    static const auto accounts = std::move(*server::Accounts::Open(folder.Path()));
    MPPlayerStats stats;
    stats.robberMoney = stats.copMoney = savings;
    stats.robberWeapons.fill(5);
    stats.robberSpecialWeapons = 10111111;
    for (const std::string& uid : uids) {
        // Only the first input creates the accounts; later ones find them.
        const auto account = accounts->Find(uid);
        accounts->SaveStats((account ? account : accounts->Create(uid))->id, stats, 0);
    }
    return *accounts;
}

}  // namespace

// Eve sends the raw input while Ann and Bob only stand by. Whatever she sends, both must still be
// in the game at the end with at least their savings.
void Fuzz(ByteView input) {
    const std::string uids[] = {"Eve", "Ann", "Bob"};
    server::Accounts& accounts = FreshAccounts(uids);
    server::StatusBoard board;
    server::GameSettings settings{.port = 0};
    settings.siteRules[jewelryStore].startTime = 1;
    // Port 0 lets the system choose a free one, which the peers then ask the game for.
    const auto game = std::move(*server::GameServer::Start(settings, accounts, board));
    Peer eve(uids[0], uids[0], game->Port()), ann(uids[1], uids[1], game->Port()), bob(uids[2], uids[2], game->Port());
    const auto run = [&](int ticks, float seconds) {
        for (; ticks > 0; --ticks) {
            for (Peer* peer : {&eve, &ann, &bob}) peer->Update(seconds);
            game->Update(seconds);
        }
    };

    // Ticks of zero seconds carry messages to and fro without moving the game's clock.
    run(5, 0);
    for (Peer* peer : {&eve, &ann, &bob}) {
        peer->ChooseTeam(peer == &bob ? copsTeam : robbersTeam);
        peer->Spawn(plan::Sites()[jewelryStore].Hall());
    }
    run(2, 0);
    for (Peer* peer : {&eve, &ann}) peer->JoinCrew(jewelryStore);
    while (!input.empty()) {
        eve.SendBytes(TakePiece(input));
        // Each piece gets a tick of its own, so half a second passes between messages and a long
        // input reaches later stages of the robbery.
        run(1, 0.5f);
    }
    run(3, 3);

    for (const Peer* other : {&ann, &bob}) {
        Require(game->Players().Find(other->id), "one player has thrown another out");
        const MPPlayerStats stats = accounts.Find(other->uid)->Stats();
        // More money than at the start is fine, as a player may earn some; only a loss counts.
        Require(stats.robberMoney >= savings && stats.copMoney >= savings, "one player has spent another's money");
    }
}

}  // namespace corvadine
