/*
 * Fights between the local player and simulated peers, with guns, tasers and grenades, followed
 * from the shot to the pay. A peer acts through the server, and the tests then compare what the
 * local client shows, what the peers were told and what the server has stored. Most set-ups make
 * the robber wanted before a cop attacks her. Waits give the messages time to arrive, so a check
 * moved ahead of its wait would read the old state.
 */
#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "hud/status/stats_ui.h"
#include "online/sites/mp_job.h"
#include "online/sites/mp_jobs.h"
#include "platform/render/particle_system.h"
#include "play/multiplayer/shared_city.h"
#include "player/character/low_weapon_info.h"
#include "player/effects/grenade_explosion.h"
#include "player/weapons/grenade.h"
#include "player/weapons/shooting_controller.h"
#include "player/weapons/target_hit_info.h"

namespace corvadine {
namespace {

// The pool keeps ownership; null means that no member is live, which lets the wait helpers use the
// result as a condition.
template <class T>
T* FirstBusy(const EffectPool<T>& pool) {
    const auto busy = std::ranges::find_if(pool.Members(), [](const T* member) { return member->IsLive(); });
    return busy == pool.Members().end() ? nullptr : busy->get();
}

TestServer::Arrange Carrying(int team, int weapon, int rounds) {
    // Weapons are numbered from 1 but stored from 0, so weapon 4 has its rounds at index 3.
    return [=](MPPlayerStats& stats) { stats.Weapons(team)[weapon - 1] = rounds; };
}

class Fighting : public SharedCity {
protected:
    static StatsUI& Stats() { return *StatsUI::Instance(); }
    static Grenade* FlyingFrag() { return FirstBusy(Game().grenadesPool); }
    static GrenadeExplosion* Blast() { return FirstBusy(Game().grenadeExplosions); }

    /// One round after another, for as long as the victim lives.
    void ShootDead(Peer& shooter, int victim) {
        // Goes by the health that the shooter has been told of, so a round or so may follow the
        // fatal one. The cap of 30 rounds, about 4.2 s, ends the loop if the victim will not die.
        for (int round = 0; shooter.players.at(victim).health > 0 && round < 30; ++round) {
            shooter.Shoot({victim});
            RunFor(0.14f);
        }
        shooter.StopShooting();
    }
};

TEST_F(Fighting, ACopWearsDownAWantedRobberIsPaidAndSeesHerRespawn) {
    JoinAs("Bob", Cop, street);
    Peer& ann = Meet("Ann", Robber, Ahead(6));
    Peer& cid = Meet("Cid", Cop, Ahead(9, 4));
    server.MakeWanted(ann.id);
    ann.Draw(4);
    cid.Draw(1);
    // One hit is enough to make Cid a participant, which is what his 400 below rests on.
    cid.Shoot({ann.id});
    DrawWeapon(1);
    EXPECT_EQ(TagOf(ann).nicknameText->GetColor(), Game().robberRed);

    // Stops with 11 or less left, so that the fatal shot falls to Kill and its effects can be
    // watched apart.
    while (ann.Self().health > 11) {
        AimAt(BodyOf(ann));
        Fire();
        RunFor(0.3f);
        const Vec2 bars = BarsOf(ann);
        // The bars are shares of 1 and her own numbers run to 100, hence the factor. An assertion
        // that ends the test keeps one mismatch from being reported again at each shot.
        ASSERT_EQ(bars * 100, Vec2(ann.Self().health, ann.Self().armour));
        ASSERT_TRUE(bars.x == 1 || bars.y == 0) << "the armour goes first";
        // Ends the loop if his shots keep missing.
        ASSERT_LT(Time::Now(), 60);
    }
    Kill(BodyOf(ann));
    WaitForText("+$1000", 1);
    RunFor(0.6f);
    Shot("kill");
    RunFor(2);
    EXPECT_LT(HeadHeight(ann), 0.5f);
    EXPECT_GT(Distance(BoneOf(ann, HumanBone::Head).Position().XZ(), Here().XZ()), 6) << "thrown away from him";
    Shot("kill-body");
    // The client's own copy and the server's stored one must agree, here and in the tests below.
    for (const MPPlayerStats& stats : {MyStats(), StoredStats()}) {
        EXPECT_EQ(stats.copMoney, 1000);
        EXPECT_EQ(stats.copKills, 1);
    }
    EXPECT_EQ(server.StatsOf(cid.uid).copMoney, 400);

    ann.Despawn();
    RunFor(1);
    EXPECT_FALSE(AvatarOf(ann).IsLive());
    ann.Spawn(Ahead(10));
    RunFor(1);
    EXPECT_GT(HeadHeight(ann), 1.4f);
    EXPECT_TRUE(Near(AvatarOf(ann).position(), Ahead(10).position, 0.05f));
    EXPECT_EQ(BarsOf(ann), Vec2(1, 1));
    // Grey again after red: her death has also ended her being wanted, so she has to be made
    // wanted anew for the second kill.
    EXPECT_EQ(TagOf(ann).nicknameText->GetColor(), Game().robberGrey);

    // This time the last shot is the other's.
    server.MakeWanted(ann.id);
    RunFor(0.2f);
    AimAt(BodyOf(ann));
    // A single hit makes him the helper this time, and 1000 for the first kill plus 400 for this
    // one gives the 1400 below.
    Fire();
    ShootDead(cid, ann.id);
    WaitForText("You received +$400 for participating in catching a robber!", 1);
    EXPECT_EQ(MyStats().copMoney, 1400);
    EXPECT_EQ(StoredStats().copMoney, 1400);
}

TEST_F(Fighting, TheVictimSeesWhoKilledHerAndComesBackWhole) {
    JoinAs("Ann", Robber, street);
    Peer& bob = Meet("Bob", Cop, Ahead(7, 2));
    Peer& rex = Meet("Rex", Robber, Ahead(7, -2));
    const struct {
        Peer& killer;
        int weapon;
    } deaths[] = {{bob, 1}, {rex, 4}};
    for (const auto& [killer, weapon] : deaths) {
        // Needed for each death, since coming back clears it, as the check of the wanted time
        // below shows.
        server.MakeWanted(MyId());
        // She dies with a weapon in hand, so the 0 that the killer must see afterwards is a real
        // change.
        DrawWeapon(2);
        killer.Draw(weapon);
        killer.Shoot({MyId()});
        RunFor(0.2f);
        // One round has landed and taken 11, from the armour first.
        EXPECT_EQ(Me().GetArmour(), 89);
        EXPECT_TRUE(Stats().BloodScreen());
        EXPECT_TRUE(std::ranges::any_of(Stats().shotsDirImages, &Image::IsShowing));

        ShootDead(killer, MyId());
        WaitForText("Killed By", 3);
        RunFor(1.5f);
        // Sprites count from 0 and weapons from 1, so weapon 4 shows sprite 3.
        EXPECT_EQ(Stats().mpKilledByWeap->Text(), fmt::format("Killed By\n<sprite={}>", weapon - 1));
        EXPECT_TRUE(Shows(killer.name));
        EXPECT_TRUE(TextsFit());
        Shot("killed-by");

        // Fixes where she comes back, so that the second killer still stands ahead of her and the
        // first one's name can be found in view.
        Game().SetNextSpawn(street.Offset(0, 1, 0), {0, street.yaw, 0});
        WaitForRespawn();
        RunFor(1);
        EXPECT_EQ(Me().GetHealth() + Me().GetArmour(), 200);
        EXPECT_EQ(Multiplayer::Instance()->PlayerWantedTime(), 0);
        const Peer::Known& seen = killer.players.at(MyId());
        // Her killer must have heard of the respawn too: spawned, full health and armour, empty
        // hands.
        EXPECT_EQ(std::tuple(seen.info.isSpawned, seen.health, seen.armour, seen.weapon), std::tuple(1, 100, 100, 0));
        EXPECT_TRUE(FindWidget(killer.name));
    }
}

TEST_F(Fighting, OneWhoDiedOutOfSightIsFoundLyingDown) {
    JoinAs("Bob", Cop, street);
    // Far enough off that her death happens out of his sight; he has to come near before her body
    // is looked at.
    Peer& ann = Meet("Ann", Robber, Ahead(205));
    ann.Die();
    RunFor(1);
    RunTo(Ahead(10).position);
    RunFor(3);
    // Her avatar must be live before its bones can be measured, so the test stops here otherwise.
    ASSERT_TRUE(AvatarOf(ann).IsLive());
    EXPECT_LT(BoneOf(ann, HumanBone::Head).Position().y - street.position.y, 0.6f);
}

TEST_F(Fighting, ATaserLocksHerControlsAndGivesHerWeaponBack) {
    JoinAs("Ann", Robber, street);
    Peer& bob = Meet("Bob", Cop, Ahead(3));
    server.MakeWanted(MyId());
    DrawWeapon(4);
    bob.Draw(WeaponIndex::taser);
    bob.Shoot({MyId()});
    // The key stays down to the end of the test. While she is tasered it must not move her, and
    // once her weapon is back the same press has to carry her more than half a metre.
    PressKey(Key::S);
    RunFor(1.5f);
    // Taken only after 1.5 s, when the taser has struck and she has come to rest.
    const Vec3 struck = Here();
    EXPECT_FALSE(Weapons().CurrentWeapon());
    EXPECT_TRUE(Stats().ElectricScreen());
    Shot("tasered");
    RunFor(3);
    EXPECT_TRUE(Near(Here(), struck, 0.05f));

    WaitUntil("her weapon", [] { return Weapons().CurrentIndex() == 4 && Weapons().CanShoot(); }, 3);
    EXPECT_GT(Distance(Here(), struck), 0.5f);
    EXPECT_EQ(Me().GetHealth() + Me().GetArmour(), 200);
}

TEST_F(Fighting, ATaserStopsHerBurstAndCountsForTheCop) {
    JoinAs("Bob", Cop, street);
    Peer& ann = Meet("Ann", Robber, Ahead(3));
    server.MakeWanted(ann.id);
    DrawWeapon(WeaponIndex::taser);
    ann.Draw(4);
    ann.Shoot();
    // True as soon as the avatar's muzzle flash has particles, false if the time runs out first.
    // The first call proves that the burst is visible, without which its absence after the taser
    // would mean nothing.
    const auto flashesWithin = [&](float seconds) {
        return RunUntil([&] { return BodyOf(ann).currentWeapon->muzzleFlash->ParticleCount() > 0; }, seconds);
    };
    RunFor(1);
    EXPECT_TRUE(flashesWithin(0.2f));

    AimAt(BodyOf(ann));
    Fire();
    RunFor(1);
    EXPECT_TRUE(BodyOf(ann).IsTasered());
    EXPECT_FALSE(BodyOf(ann).IsAiming());
    Shot("avatar-tasered");
    EXPECT_FALSE(flashesWithin(1));
    WaitUntil("it to end", [&] { return !BodyOf(ann).IsTasered() && BodyOf(ann).IsAiming(); }, 4);
    // A taser hit counts as a kill with that weapon although she lives through it.
    for (MPPlayerStats stats : {MyStats(), StoredStats()})
        EXPECT_EQ(stats.WeaponsKills(Cop)[WeaponIndex::taser - 1], 1);
}

TEST_F(Fighting, HerGrenadeBesideACopAndAClerkGoesOffOnlyAtTheServersWord) {
    constexpr plan::SiteId shop = plan::SiteId::GasStation1;
    // Two grenades: the first is thrown with the server running, which leaves the 1 that Bob is
    // told of, and the second after it has gone.
    JoinAs("Ann", Robber, OutsideOf(shop), Carrying(Robber, WeaponIndex::fragGrenade, 2));
    EnterSite(shop);
    WalkToWork(shop);
    const CharacterInfo& clerk = *MPJobs::Instance()->JobInfo(static_cast<int>(shop))->jobActors.front();
    const Peer& bob = Meet("Bob", Cop, {InSite(shop, -3, 9)});
    DrawWeapon(WeaponIndex::fragGrenade);
    Face(InSite(shop, 1, 9));
    Tap("Fire");
    WaitUntil("the throw", FlyingFrag, 1.5f);
    EXPECT_NEAR(SecondsUntil("the blast", Blast), 4.1f, 0.2f);
    const auto isTheClerk = [&](const TargetHitInfo& hit) { return hit.transform == &clerk.object(); };
    // Shows that the clerk was within reach of the blast. Otherwise finding him alive below would
    // prove nothing.
    EXPECT_TRUE(std::ranges::any_of(GameManager::GetExplosionHits(Blast()->position(), 10), isTheClerk));
    RunFrames();
    EXPECT_TRUE(ShootingController::Instance()->crosshit->IsShowing());
    EXPECT_LT(bob.Self().armour, 100);
    EXPECT_EQ(bob.Received<NetMsg_GrenadeThrowInfo>().at(0).ammo, 1);
    EXPECT_EQ(Me().GetArmour(), bob.players.at(MyId()).armour);
    EXPECT_TRUE(clerk.IsAlive());

    // With the server gone nobody can order the blast. Eight seconds are nearly twice the usual
    // 4.1, yet the grenade must still be there.
    server.KillGame();
    Tap("Fire");
    RunFor(8);
    EXPECT_TRUE(FlyingFrag());
}

TEST_F(Fighting, HeSeesHerLastGrenadeFlyAndIsHurtByIt) {
    JoinAs("Bob", Cop, street);
    Peer& ann = Meet("Ann", Robber, Ahead(12, 1), Carrying(Robber, WeaponIndex::fragGrenade, 1));
    const Peer& cid = Meet("Cid", Cop, Ahead(6.2f, -1));
    server.MakeWanted(ann.id);
    ann.Draw(WeaponIndex::fragGrenade);
    RunFor(1);
    const Vec3 target = Ahead(6).position + Vec3::up * 0.1f;
    ann.Throw(GrenadeKind::Frag, target, {MyId(), cid.id});
    // So soon does a client whose hands are empty say so.
    RunFor(0.35f);
    // Her hands are empty before the grenade appears on his side, and the throw has to be shown
    // all the same.
    ann.Draw(WeaponIndex::bareHands);
    WaitUntil("the grenade", FlyingFrag, 0.5f);
    EXPECT_LT(Distance(FlyingFrag()->position(), AvatarOf(ann).position()), 3);
    Shot("grenade-thrown");

    WaitUntil("the blast", Blast, 4.5f);
    EXPECT_TRUE(Near(Blast()->position(), target, 0.2f));
    EXPECT_TRUE(Stats().BloodScreen());
    // 4 * 16.67 is 66.68, so about 33.3 of his armour is left, and 31.3 to 35.3 passes. Cid, about
    // a metre from the target, loses the whole of his.
    EXPECT_NEAR(Me().GetArmour(), 100 - 4 * 16.67f, 2);
    EXPECT_EQ(BarsOf(cid).y, 0);
    RunFor(0.2f);
    Shot("grenade-blast");
}

TEST_F(Fighting, HerStunGrenadeBlindsAndHerLauncherKills) {
    JoinAs("Ann", Robber, street, Carrying(Robber, WeaponIndex::grenadeLauncher, 6));
    Peer& bob = Meet("Bob", Cop, Ahead(14), Carrying(Cop, WeaponIndex::stunGrenade, 2));
    server.MakeWanted(MyId());
    bob.Draw(WeaponIndex::stunGrenade);
    RunFor(1);
    bob.Throw(GrenadeKind::Stun, Ahead(4).position, {MyId()});
    WaitUntil("the flash", [] { return Stats().blindScreen->IsShowing(); }, 4.5f);
    // The stun grenade blinds but costs neither health nor armour.
    EXPECT_EQ(Me().GetHealth() + Me().GetArmour(), 200);

    DrawWeapon(WeaponIndex::grenadeLauncher);
    for (int round = 0; round < 2; ++round) {
        AimAt(BodyOf(bob));
        Fire();
        RunFor(1.5f);
    }
    EXPECT_LT(HeadHeight(bob), 1);
    for (const MPPlayerStats& stats : {MyStats(), StoredStats()}) {
        EXPECT_EQ(stats.robberKills, 1);
        // The kill is counted but earns the robber nothing.
        EXPECT_EQ(stats.robberMoney, 0);
    }
}

}  // namespace
}  // namespace corvadine
