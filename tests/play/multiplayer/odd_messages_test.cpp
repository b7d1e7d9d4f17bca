/*
 * Feeds the client messages that a well-behaved server would not send, and checks that it neither
 * breaks nor believes too much. They are serialised and handed straight to the client's receiving
 * method, so they skip the server, whose own view stays as it was. The tests then look at the
 * client's records and widgets. The first covers odd ids and values in each phase from loading to
 * play, the others stale health, markup in names and the drugs effect.
 */
#include <climits>

#include "play/multiplayer/shared_city.h"

namespace corvadine {
namespace {

/// What a server other than ours might send.
class OddMessages : public SharedCity {
protected:
    static void Hear(const NetMsg auto& message) { Client().OnData(message.CustomSerialize()); }

    /// Every command that leaves the connection and the roster alone, and a message of each other kind, about one id.
    static void HearEverythingAbout(int id) {
        for (int code = static_cast<int>(ServerCommand::WeaponChanged); code < 30; ++code) {
            // Zero comes last, the value that ends the drugs effect in the last test here.
            for (const int value : {INT_MIN, INT_MAX, -5000, -3000, -1, 19, 300, 1, 0}) {
                Hear(NetMsg_ServerMessage{static_cast<ServerCommand>(code), id, value});
            }
        }
        Hear(NetMsg_IdentitiesPosUpdate{.playersPositions = {{.forPlayer = id, .position = {1, 2, 3}}},
                                        .otherPositions = {{.type = GrenadeKind::Frag, .id = 7, .auth = id}}});
        Hear(NetMsg_FullCharacterUpdate{{{id, 100, 100, 19, 1}}});
        Hear(NetMsg_ShootingInfo{
            .forPlayer = id, .shooting = true, .time = 9, .hpUpdate = {{MyId(), 90, 0}, {id, 90, 0}}});
        Hear(NetMsg_GrenadeThrowInfo{id, 7, GrenadeKind::Frag});
        for (int kind = 0; kind < 5; ++kind) Hear(NetMsg_GrenadeExplosion{kind, 10, id, 7, {{id, 80, 0}}});
        // Both orders of the two ids are sent, so the local player is named once as killer and
        // once as victim for each weapon.
        for (const int weapon : {0, 19, 255}) {
            Hear(NetMsg_DeathMessage{id, weapon, MyId()});
            Hear(NetMsg_DeathMessage{MyId(), weapon, id});
        }
        Hear(NetMsg_ChatMessage{.fromPlayer = id, .message = "hi"});
        Hear(NetMsg_PrivateMessage{id, "hi"});
    }
};

TEST_F(OddMessages, NoIdOrValueBreaksTheGameWhileTheCityLoadsOrAfterwards) {
    const Peer& ann = server.Join("Ann", Robber, Ahead(5));
    const auto hearItAll = [&] {
        // Nobody, a real peer, the player himself, the highest id, one beyond it and a byte's
        // largest value.
        for (const int id : {0, ann.id, MyId(), maxPlayers, maxPlayers + 1, 255}) HearEverythingAbout(id);
    };
    HaveAccount("Bob");
    OpenMenu();
    Tap("Multiplayer");
    Tap(server.settings.name);
    // His own id is 0 until the welcome, and before that the messages meant to be about him would
    // name nobody.
    WaitUntil("the server's welcome", [] { return MyId() != 0; });
    // One burst per frame, so that they fall at different stages of loading.
    for (int frame = 0; frame < 10; ++frame, RunFrames()) hearItAll();
    WaitUntil("the lobby", [] { return Client().teamLobby; });
    hearItAll();
    SpawnAs(Cop, street);
    hearItAll();
    // Leaves time for whatever the messages have started to run its course.
    RunFor(25);
    EXPECT_TRUE(Client().IsConnected());
    EXPECT_TRUE(Me().IsAlive());
}

TEST_F(OddMessages, LateHealthIsDroppedUnlessTheClockHasWrappedOrTheLastIsOld) {
    JoinAs("Bob", Cop, street);
    const Peer& ann = Meet("Ann", Robber, Ahead(5));
    // A stamp of 99 just after 100 is late and dropped, while an equal one is taken. Falling back
    // by 10, to 90, counts as a wrapped clock. 89 is just one behind, but by then the last is 5.1
    // s old. 654 is plainly newer, and 0.5 after it is a wrap again.
    const struct {
        float wait, stamp;
        bool taken;
    } updates[] = {{0, 100, true},   {0, 99, false}, {0, 100, true}, {0, 90, true},
                   {5.1f, 89, true}, {0, 654, true}, {0, 0.5f, true}};
    int health = 100;
    for (auto [wait, stamp, taken] : updates) {
        RunFor(wait);
        // Health falls with each message, taken or not, so a match can come only from this one.
        // The second sends 98 and is dropped, so the record stays at 99.
        Hear(NetMsg_HPUpdate{ToStamp(stamp), HPReason::Silent, {{ann.id, --health, 0}}});
        EXPECT_EQ(RecordOf(ann).health == health, taken) << stamp;
    }
}

TEST_F(OddMessages, ANameShowsLiterallyAndDrugsPulseItsHealthBar) {
    JoinAs("Bob", Cop, street);
    Peer& ann = Meet("Ann", Robber, Ahead(5));
    NetMsg_PlayerInfo renaming{MPPlayerInfo(ann.id)};
    // Comes before the name is set, so that the name is the one thing the message changes.
    renaming.playerInfo.MarkAsUnchanged();
    renaming.playerInfo.playerName = "<size=99>Ann";
    Hear(renaming);
    EXPECT_TRUE(FindWidget("<size=99>Ann"));

    const Image& bar = *TagOf(ann).health;
    Hear(NetMsg_ServerMessage{ServerCommand::Drugs, ann.id, 120});
    WaitUntil("the bar to brighten", [&] { return bar.GetColor().r >= 1; }, 0.5f);
    WaitUntil("it to darken", [&] { return bar.GetColor().r < 0.5f; }, 0.5f);
    Hear(NetMsg_ServerMessage{ServerCommand::Drugs, ann.id, 0});
    // No frame runs in between, so the colour has to be put back while the message is being
    // handled.
    EXPECT_EQ(bar.GetColor(), MPFloatingNickname::healthColor);

    ann.Leave();
    WaitForText("<size=99>Ann left the game!", 1);
}

}  // namespace
}  // namespace corvadine
