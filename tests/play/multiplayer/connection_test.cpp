/*
 * Takes a real client through joining, leaving and losing a server, and checks that he always ends
 * in a menu he can use. The helpers follow his path: OpenServerList, JoinFromTheList, then a spawn
 * in the city, and WaitForMenu after the way out. The server is stopped, killed, filled or started
 * again under him, and ExpectToSeeEachOther proves that a connection works in both directions.
 */
#include "core/game_controller.h"
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "play/multiplayer/shared_city.h"

namespace corvadine {
namespace {

constexpr char connectionLost[] =
    "Lost connection with the server! Please try again later or try another server! Sorry for that!";

class Connection : public SharedCity {
protected:
    void OpenServerList() {
        // Opens the menu only when no game is running, so it can be called again after a return to
        // the menu.
        if (!GameController::Instance()) OpenMenu();
        Tap("Multiplayer");
        WaitForText(server.settings.name);
    }

    void JoinFromTheList() {
        Tap(server.settings.name);
        WaitUntil("the lobby", [] { return Client().teamLobby; });
    }

    void WaitForMenu() {
        // An advert may cover the menu on the way back, so either one ends the wait, and the
        // advert is closed before the caller taps anything.
        WaitUntil("the menu", [] { return !GameManager::Instance() && (AdvertShows() || CanTap("Multiplayer")); }, 5);
        if (AdvertShows()) CloseAdvert();
    }

    /// Each of the two has the other where he really is.
    void ExpectToSeeEachOther(Peer& other) {
        // Both move first, so positions known only from the moment of joining would not pass.
        WalkTo(Here() + street.Forward() * 2);
        other.GoTo(other.spot.Offset(1, 0, 0));
        RunFor(2);
        EXPECT_TRUE(Near(other.players.at(MyId()).position.value().position, Here().WithY(street.position.y), 0.2f));
        EXPECT_TRUE(Near(AvatarOf(other).position(), other.spot.position, 0.3f));
        EXPECT_TRUE(FindWidget(other.name));
        EXPECT_EQ(BarsOf(other), Vec2(1, 1));
    }
};

TEST_F(Connection, APlayerJoinsFromTheListLeavesAndJoinsAgain) {
    Peer& bob = server.Join("Bob", Cop, Ahead(12));
    HaveAccount("Ann");
    // The second round takes another skin under the same account, so anything Bob kept from the
    // first would show.
    for (const int skin : {2, 4}) {
        SCOPED_TRACE(skin);
        OpenServerList();
        WaitForText("1 / 24");
        JoinFromTheList();
        SpawnAs(Robber, street, skin);
        const int id = MyId();
        EXPECT_EQ(bob.players.at(id).info.playerName, "Ann");
        EXPECT_EQ(bob.players.at(id).info.character, skin);
        ExpectToSeeEachOther(bob);

        ExitToMenu();
        // The line stays open for about a second after he leaves. By the time it closes, Bob must
        // have been told.
        EXPECT_NEAR(SecondsUntil("the line to close", [] { return !Client().IsConnected(); }), 1, 0.1f);
        EXPECT_FALSE(bob.players.contains(id));
        WaitForMenu();
        // Leaving by choice must not be reported as a lost connection.
        EXPECT_FALSE(Shows("Connection"));
    }
}

TEST_F(Connection, OneWhoLeavesIsGoneAndHisNumberGoesToAStranger) {
    JoinAs("Bob", Cop, street);
    Peer& ann = Meet("Ann", Robber, Ahead(6));
    ann.Draw(4);
    ann.Crouch(true);
    RunFor(1);
    ann.Die();
    RunFor(1);
    // The reference is used after she has left: the avatar is put away rather than destroyed, and
    // the last line expects it to be live again for a stranger.
    const MPCharacterIdentity& avatar = AvatarOf(ann);
    ann.Leave();
    WaitForText("Ann left the game!", 1);
    EXPECT_FALSE(avatar.IsLive());
    EXPECT_FALSE(FindWidget("Ann"));

    // Enough of them to be given the avatar and the tag that were hers.
    for (const float right : {-2.f, 0.f, 2.f}) {
        Peer& stranger = Meet(fmt::format("Cat{}", right + 2), Robber, Ahead(8, right));
        // Ann left crouched, armed and dead. A stranger who gets her avatar must stand upright
        // with empty hands.
        EXPECT_GT(HeadHeight(stranger), 1.4f);
        EXPECT_FALSE(BodyOf(stranger).currentWeapon);
        ExpectToSeeEachOther(stranger);
    }
    EXPECT_TRUE(avatar.IsLive());
}

TEST_F(Connection, ADeadPortAndAFullServerLeaveHimInAWorkingMenu) {
    OpenServerList();
    server.StopGame();
    // The second attempt shows that the first failure left the list usable.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap(server.settings.name);
        EXPECT_NEAR(SecondsUntil("the dialog", [] { return Shows("Connection failed!"); }), 5, 0.1f);
        EXPECT_TRUE(
            Shows("Failed to connect with the server! Please try again later or try another server! Sorry for that!"));
        Shot("connection-failed");
        Tap("OK");
    }

    // The list still shows the room that there was a moment ago.
    server.StartGame();
    Peer& first = server.Join("First", Cop, Ahead(5));
    // Starts at 1 because First already has a place, so exactly maxPlayers are connected.
    for (int i = 1; i < maxPlayers; ++i) server.Connect("Guest", server.AddAccount(fmt::format("Guest {}", i)).uid);
    Tap(server.settings.name);
    WaitForText("The server is FULL", 2);
    EXPECT_TRUE(TextsFit());
    Tap("OK");

    first.Leave();
    JoinFromTheList();
    WaitUntil("the roster", [] { return Client().playersList.ConnectedIds().size() == maxPlayers; }, 2);
}

TEST_F(Connection, AnIdlePlayerIsKickedBackToTheMenu) {
    server.settings.idleKickSeconds = 20;
    server.StartGame();
    JoinAs("Ann", Robber, street);
    RunFor(15);
    // Walking after 15 of the 20 seconds starts the count anew. The 36 seconds of looking around
    // that follow are longer than the limit, so he stays only if each kind of look counts.
    WalkTo(Ahead(2).position);
    // One who stands and watches, turning with the mouse or a finger on the look pad, is still playing.
    for (int look = 0; look < 12; ++look) {
        RunFor(3);
        if (look % 3 == 0) MoveMouse({20, 0});
        if (look % 3 == 1) Drag("LookPad", {-25, 0});
        // The even and odd turns go up and down in alternation, so the view does not run into its
        // limit.
        if (look % 3 == 2) Drag("LookPad", {0, look % 2 == 0 ? 20.f : -20.f});
    }
    ASSERT_FALSE(Shows("You have been kicked!"));
    EXPECT_NEAR(SecondsUntil("the kick", [] { return Shows("You have been kicked!"); }), 20, 1.5f);
    EXPECT_TRUE(TextsFit());
    Shot("kicked");
    Tap("OK");
    WaitForMenu();
}

TEST_F(Connection, AKilledServerLeadsBackToTheMenuEvenFromUnderATaser) {
    JoinAs("Ann", Robber, street);
    Peer& bob = Meet("Bob", Cop, Ahead(3));
    server.MakeWanted(MyId());
    bob.Draw(WeaponIndex::taser);
    bob.Shoot({MyId()});
    RunFor(1);
    // Makes sure that the taser has really taken her controls away before the server is killed.
    ASSERT_FALSE(CanTap("Stick"));

    server.KillGame();
    WaitForText("Connection lost!", 121);
    EXPECT_TRUE(Shows(connectionLost));
    Shot("connection-lost");
    Tap("OK");
    WaitForMenu();

    server.StartGame();
    OpenServerList();
    JoinFromTheList();
    SpawnAs(Cop, street);
    ExpectToSeeEachOther(Meet("Cat", Robber, Ahead(9)));
}

TEST_F(Connection, ASecondLoginOfTheAccountEndsTheFirstWhileItsCityIsStillLoading) {
    OpenServerList();
    Tap(server.settings.name);
    // He has his number now but has not spawned, which is the moment the second login has to hit.
    WaitUntil("the server's welcome", [] { return MyId() != 0; });
    server.Connect("Twin", PlayerData::Instance()->GetMultiplayerUId());
    WaitForText(connectionLost, 5);
    EXPECT_FALSE(PlayerData::Instance()->MultiplayerLoggedIn());
    Tap("OK");
    WaitForMenu();
    RunFor(3);
    // Finding the server's name again shows that the account ended above does not keep him from
    // the list.
    OpenServerList();
}

}  // namespace
}  // namespace corvadine
