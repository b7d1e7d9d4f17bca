/*
 * Covers what happens between falling in a robbery and being revived, giving up or losing the
 * server. A shared opening brings the local player and a mate into the hall and starts the
 * robbery, and most tests then let the local player fall. The last one turns the roles round, so
 * that the local player has to find a medkit and do the reviving. The wait runs for 30 s, and
 * several checks are timed against its end.
 */
#include "net/model/special_items.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "play/multiplayer/shared_city.h"
#include "player/weapons/player_weapons.h"

namespace corvadine {
namespace {

constexpr plan::SiteId site = plan::SiteId::BetCenter;
constexpr int siteId = static_cast<int>(site);

void WithMedKit(MPPlayerStats& stats) {
    // Starts from no items, so there is exactly one medkit and a second revival must fail.
    stats.robberSpecialWeapons = WithCount(noSpecialItems, SpecialItem::MedKit, 1);
}

void WithMoney(MPPlayerStats& stats) {
    stats.robberMoney = 500;
}

class Revive : public SharedCity {
protected:
    static bool BannerShows() { return FindWidget("Advert/Banner") != nullptr; }

    /// The two of them stand in the hall, and their robbery has begun. Gives the other.
    Peer& RobWith(const std::string& mateName, const TestServer::Arrange& mine, const TestServer::Arrange& his) {
        JoinAs("Robin", Robber, OutsideOf(site), mine);
        FillEveryAdvert();
        EnterSite(site);
        server.Join("Cid", Cop, Ahead(0));
        Peer& mate = Meet(mateName, Robber, {InSite(site, 0, 8), plan::south}, his);
        Tap("Crew");
        Tap("Join");
        // The local player joins by tapping and the mate through the server, and both must be in
        // before the start is awaited.
        mate.JoinCrew(siteId);
        WaitForText("Robbery Started!", 60);
        return mate;
    }

    void FallAndWait() {
        // Far more than full health and armour together, so a single blow is enough. The count of
        // 30 is due about six seconds later.
        Me().GiveDamage(1000, nullptr, false);
        EXPECT_NEAR(SecondsUntil("the wait", [] { return Shows("Waiting for revive\n30"); }), 6.1f, 0.2f);
    }
};

TEST_F(Revive, SheWaitsUnderABannerAndRisesWithoutArmour) {
    Peer& mate = RobWith("Bob", {}, WithMedKit);
    DrawWeapon(4);
    const Vec3 fellAt = Here();
    FallAndWait();
    RunFor(2.5f);
    // 30 less 2.5 is 27.5, and the display rounds up.
    EXPECT_TRUE(Shows("Waiting for revive\n28"));
    EXPECT_TRUE(BannerShows());
    EXPECT_TRUE(TextsFit());
    Shot("revive-wait");

    mate.Revive(MyId());
    WaitUntil("her revival", [] { return Me().IsAlive(); }, 5);
    RunFor(1.5f);
    EXPECT_EQ(Me().GetHealth(), 100);
    // A revival gives back health alone, unlike the respawn at the end of this test, which brings
    // 100 armour.
    EXPECT_EQ(Me().GetArmour(), 0);
    EXPECT_FALSE(BannerShows() || Shows("revive") || Shows("You ran out of time!"));
    EXPECT_TRUE(Near(Here(), fellAt, 0.3f));
    EXPECT_TRUE(MPJobs::Instance()->JobInfo(siteId)->LocalPlayerIsMember());
    Shot("revive-risen");
    WalkTo(InSite(site, 0, 6));
    DrawWeapon(4);

    // He has no medkit left.
    FallAndWait();
    mate.Revive(MyId());
    // The mate's attempt without a medkit must change nothing, so the wait runs its full 30 s.
    EXPECT_NEAR(SecondsUntil("the end", [] { return Shows("You ran out of time!"); }, 35), 30.5f, 1);
    Tap("Respawn");
    WaitForRespawn();
    EXPECT_FALSE(BannerShows());
    EXPECT_EQ(mate.players.at(MyId()).armour, 100);
}

TEST_F(Revive, TheWaitEndsWithTheLastOfHerCrew) {
    Peer& mate = RobWith("Bob", {}, {});
    FallAndWait();
    mate.Die();
    // Well short of the 30 s, so it is the mate's death that ends the wait.
    WaitForText("All crew members are dead!", 1.5f);
}

TEST_F(Revive, TheWaitAndItsBannerStayBehindWhenSheLosesTheServer) {
    RobWith("Bob", {}, {});
    FallAndWait();
    server.StopGame();
    Tap("OK");
    WaitUntil("the menu", [] { return !GameManager::Instance(); });
    // Longer than the whole wait, so anything left of it would have come to its end in the menu.
    RunFor(35);
    EXPECT_FALSE(BannerShows());
}

TEST_F(Revive, HerMateNeedsAMedKitAndSpendsIt) {
    Peer& ann = RobWith("Ann", WithMoney, {});
    ann.Draw(4);
    ann.Die();
    // A simulated peer does not wait by itself, so the pause before the call for help is played
    // out here.
    RunFor(6);
    ann.Command(ClientCommand::WaitForRevive);
    WaitForText("!!! HELP REVIVE !!!", 1.5f);
    // The name and the call take turns, a second each.
    EXPECT_NEAR(SecondsUntil("her name", [] { return FindWidget("Ann"); }), 1, 0.1f);
    EXPECT_NEAR(SecondsUntil("her call", [] { return Shows("!!! HELP REVIVE !!!"); }), 1, 0.1f);
    EXPECT_FALSE(Shows("medkit"));

    WalkTo(ann.spot.position, 2.2f);
    Face(ann.spot.position + Vec3::up * 0.5f);
    WaitForText("You need a medkit to revive!", 0.5f);
    RunFor(0.5f);
    Shot("revive-no-medkit");
    // His 500 pays for the medkit, which he buys beside her without leaving the spot.
    for (const char* button : {"Weapons", "SHOP", "Medkit", "Shop/Close", "Strip/Close"}) Tap(button);
    if (AdvertShows()) CloseAdvert();
    WaitUntil("the button", [] { return CanTap("Revive"); }, 1);
    EXPECT_FALSE(Shows("medkit"));

    // Two seconds of holding are too short. The further three give a revival time to show up if
    // one had been started after all.
    Hold("Revive", 2);
    RunFor(3);
    EXPECT_EQ(ann.Self().health, 0) << "he let go too soon";
    // Held until the message comes, and lifted only then, as letting go earlier would break it
    // off.
    const Finger finger = Press("Revive");
    RunFor(2);
    Shot("revive-hold");
    WaitForText("Player resurrected!", 3);
    Lift(finger);
    RunFor(1);
    // The medkit must be gone both from the client and from the server's stored stats.
    EXPECT_EQ(PlayerWeapons::Instance()->HaveMedKit(), 0);
    EXPECT_EQ(StoredStats().robberSpecialWeapons, noSpecialItems);
    EXPECT_EQ(BarsOf(ann), Vec2(1, 0));
    EXPECT_GT(HeadHeight(ann), 1.4f);
    // She stands now, so he has to look up from where her body lay to find her name.
    Face(ann.spot.position + Vec3::up * 1.4f);
    WaitUntil("her name", [] { return FindWidget("Ann"); }, 0.5f);
    EXPECT_FALSE(FindWidget("Revive"));
    Shot("revive-done");
}

}  // namespace
}  // namespace corvadine
