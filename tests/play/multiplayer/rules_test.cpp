/*
 * Plays the online game as one client beside scripted peers and checks who may hurt whom, what a
 * team change leaves alone and how long a stun grenade blinds. The shooting tests join, meet a
 * peer and draw a weapon, then compare the peer's health plus armour before and after a single
 * aimed shot. Wanted status is set on the server, so the game runs on for a moment before the
 * client is expected to act on it.
 */
#include "core/multiplayer.h"
#include "hud/status/stats_ui.h"
#include "net/sync/mp_character_identity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "player/player_position.h"
#include "support/play_online.h"

namespace corvadine {
namespace {

class Rules : public PlayOnline {
protected:
    static plan::Spot Street() { return plan::RobberSpawns().front(); }
    static plan::Spot Station() { return plan::CopSpawns().front(); }
    // Turned by 180 degrees, so that someone standing on the given spot and the one placed here
    // look at each other.
    static plan::Spot Facing(plan::Spot spot, float metres) { return {spot.Offset(0, 0, metres), spot.yaw + 180}; }
    static int WantedTime() { return Multiplayer::Instance()->PlayerWantedTime(); }

    /// Returns whether it hurt.
    bool ShootAt(const Peer& peer) {
        const int before = peer.Self().health + peer.Self().armour;
        AimAt(*AvatarOf(peer).characterInfo);
        Fire(1);
        RunFor(0.5f);
        return peer.Self().health + peer.Self().armour < before;
    }

    float BlindedSeconds(Vec3 offset) {
        // The offset is in the player's own space: a negative z lies behind him, wherever he
        // faces. If the grenade doesn't reach him, the screen never shows, the wait ends at once
        // and the result is exactly 0.
        Multiplayer::Instance()->ApplyStunGrenadeDamage(Game().playerPosition->transform().PointToWorld(offset));
        const float start = Time::Now();
        WaitUntil("his sight", [] { return !StatsUI::Instance()->blindScreen->IsShowing(); });
        return Time::Now() - start;
    }
};

TEST_F(Rules, ACopMayOnlyShootWantedRobbers) {
    JoinAs("Bob", Cop, Street());
    Peer& other = Meet("Cid", Cop, Facing(Street(), 5));
    DrawWeapon(1);
    EXPECT_FALSE(ShootAt(other));
    EXPECT_TRUE(Shows("STOP shooting your team!\nFocus on the wanted robbers!"));
    other.Leave();

    const Peer& ann = Meet("Ann", Robber, Facing(Street(), 4));
    EXPECT_FALSE(ShootAt(ann));
    EXPECT_TRUE(Shows("STOP shooting civilians!\nFocus on the wanted robbers!"));
    server.MakeWanted(ann.id);
    RunFor(1);
    EXPECT_TRUE(ShootAt(ann));
}

TEST_F(Rules, ARobberMayShootCopsWhileWantedButNotInAQuietStation) {
    JoinAs("Ann", Robber, Street());
    Peer& bob = Meet("Bob", Cop, Facing(Street(), 5));
    DrawWeapon(2);
    EXPECT_FALSE(ShootAt(bob));
    EXPECT_TRUE(Shows("STOP shooting! Deathmatch with cops"));
    EXPECT_TRUE(TextsFit());

    server.MakeWanted(MyId(), 60);
    RunFor(1);
    EXPECT_TRUE(ShootAt(bob));
    const int onTheStreet = WantedTime();
    RunFor(5);
    // In the street the wanted time runs down with the clock, about one second for each second
    // played.
    EXPECT_NEAR(WantedTime(), onTheStreet - 5, 1);

    PlacePlayer(Station());
    bob.Teleport(Facing(Station(), 3));
    RunFor(2);
    const int inTheStation = WantedTime();
    EXPECT_FALSE(ShootAt(bob));
    EXPECT_TRUE(Shows("STOP shooting! This area is protected until the robbery starts!"));
    RunFor(8);
    // In the station the clock stands still, so the value after the shot and eight more seconds
    // must be exactly the same.
    EXPECT_EQ(WantedTime(), inTheStation);
}

TEST_F(Rules, ChangingTeamGoesThroughTheLobbyAndLeavesSingleplayerMoneyAlone) {
    JoinAs("Ann", Robber, Street());
    Game().ChangePlayerTeam();
    WaitUntil("the lobby's buttons", [] { return CanTap("COPS"); });
    EXPECT_FALSE(Multiplayer::Instance()->isSpawned);

    SpawnAs(Cop);
    EXPECT_FALSE(AdvertShows()) << "no network has an advert for a desktop";
    EXPECT_TRUE(Multiplayer::Instance()->isSpawned);
    EXPECT_TRUE(CanTap("Stick"));
    EXPECT_EQ(Stored("r_money"), 3000);
    EXPECT_EQ(Stored("c_money"), 1000);
}

TEST_F(Rules, AStunGrenadeBlindsLessFromAfarAndFromBehind) {
    JoinAs("Ann", Robber, Street());
    EXPECT_EQ(BlindedSeconds({0, 0, -6}), 0);
    EXPECT_EQ(BlindedSeconds({0, 0, 31}), 0);
    const float ahead = BlindedSeconds({0, 0, 4}), aside = BlindedSeconds({4, 0, 0}),
                behind = BlindedSeconds({0, 0, -4});
    // Differences are compared, so whatever time all three share cancels out: about 5.09 s between
    // ahead and aside, then 1.23 s between aside and behind.
    EXPECT_NEAR(ahead - aside, 10 - 4.91f, 0.2f);
    EXPECT_NEAR(aside - behind, 4.91f - 3.68f, 0.2f);
}

}  // namespace
}  // namespace corvadine
