/*
 * Lets the monkey loose twice, once alone and once among simulated peers on a test server. Each
 * test hands RunAmok two callbacks: one that makes something happen in the city and one that gets
 * him out of the menu. Neither test states expectations of its own; a failure recorded along the
 * way ends the loop. OnlineMonkey adds the peers and the way back to the server.
 */
#include "play/whole/monkey.h"

#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "net/model/mp_weapons_data.h"
#include "platform/scene/screen.h"

namespace corvadine {
namespace {

TEST_F(Monkey, PlaysAlone) {
    StartAs(Robber);
    // Listing the first entry three times gives it three chances in eight.
    const std::function<void()> happenings[] = {
        [&] { DropNearSomethingOfInterest(); },
        [&] { DropNearSomethingOfInterest(); },
        [&] { DropNearSomethingOfInterest(); },
        [&] { DropFromTheSky(); },
        [&] { Me().GiveDamage(dice.Range(20.f, 300.f), nullptr, false); },
        [&] { PlayerData::Instance()->GivePlayerMoney(50'000); },
        [&] { Screen::Current().Resize(dice.Range(960, 1680), 720); },
        [&] {
            // The team is asked for at the time, since he may have changed it by then.
            if (Game().playerTeam == Robber) Singleplayer::Instance()->SetWantedLevel(dice.Range(1, 4));
        },
    };
    RunAmok([&] { dice.Pick(happenings)(); }, [&] { GameController::Instance()->LoadSingleplayer(dice.Range(0, 2)); });
}

class OnlineMonkey : public Monkey {
protected:
    // The offset lies flat: its y runs along the world's z. The spot is 0.9 below his own
    // position.
    static plan::Spot Nearby(Vec2 offset) { return {Here() + Vec3{offset.x, -0.9f, offset.y}}; }

    void PeerDoesSomething() {
        // Peers that have left, by their own deed or otherwise, are forgotten first, so none of
        // them is picked below.
        std::erase_if(peers, [](const Peer* peer) { return peer->disconnected; });
        if (peers.size() < 5) {
            // At most one peer joins per call, so the group grows to five over several calls. The
            // counter only rises, so names do not repeat. Because of this join the list is not
            // empty when a peer is picked.
            peers.push_back(&server.Join(fmt::format("Peer {}", ++joined), dice.Range(0, 2), Nearby({3, 3})));
        }
        Peer& peer = *dice.Pick(peers);
        // Nothing checks whether a deed suits the peer: he may shoot while dead or get out of a
        // car he is not in, and the game has to cope.
        const std::function<void()> deeds[] = {
            [&] { peer.Spawn(Nearby(dice.InUnitCircle() * 10)); },
            [&] { peer.GoTo(Nearby(dice.InUnitCircle() * 40).position); },
            [&] { peer.Draw(dice.Range(0, MPWeaponsData::Count + 1)); },
            [&] { peer.Shoot({MyId()}); },
            [&] { peer.Throw(dice.Range(1, 3), Here(), {MyId()}); },
            [&] { peer.Enter(dice.Range(0, maxVehicles), dice.Range(0, 3)); },
            [&] { peer.Exit(); },
            [&] { peer.Die(); },
            [&] { peer.Revive(MyId()); },
            [&] { peer.Say("hi <b>there"); },
            [&] { peer.Whisper(MyId(), "psst"); },
            [&] { peer.JoinCrew(dice.Range(0, heistSiteCount)); },
            [&] { peer.ChooseTeam(dice.Range(0, 2), dice.Range(0, 6)); },
            [&] { peer.Leave(); },
        };
        dice.Pick(deeds)();
    }

    void Rejoin() {
        // Logging in takes up this call. If he is still in the menu later, RunAmok calls again and
        // that call connects.
        if (!PlayerData::Instance()->MultiplayerLoggedIn()) return PlayerData::Instance()->LoginToMultiplayer(nullptr);
        Client().ConnectToServer(server.settings.address, server.GamePort(), server.settings.name);
    }

    std::vector<Peer*> peers;
    int joined = 0;
};

TEST_F(OnlineMonkey, PlaysWithOthers) {
    JoinAs("Monkey", Robber, {}, [](MPPlayerStats& stats) { stats.robberMoney = stats.copMoney = 500'000; });
    const auto happen = [&] {
        // His taps may have led him into a game without the others. Going back to the menu lets
        // Rejoin take him to the server.
        if (!GameController::Instance()->isMultiplayer) return GameController::Instance()->LoadMainMenu();
        for (int deed = 0; deed < 8; ++deed) PeerDoesSomething();
        if (dice.Chance(0.4f)) DropNearSomethingOfInterest();
        if (dice.Chance(0.1f)) DropFromTheSky();
        if (dice.Chance(0.3f) && Game().playerTeam == Robber) server.MakeWanted(MyId());
        // One happening in 25, which at 12 seconds apiece is about once in five minutes in the
        // city.
        if (dice.Chance(0.04f)) server.StartGame();
    };
    RunAmok(happen, [&] { Rejoin(); });
}

}  // namespace
}  // namespace corvadine
