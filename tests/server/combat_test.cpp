/*
 * Checks how the server judges combat. Peers send shots, throws and held buttons, and the tests
 * then read the vitals that one peer sees of another, the messages received and the stored
 * statistics. The fixture joins one robber and two cops along a street; a robber starts out not
 * wanted, and MakeWanted opens her to the cops' fire. Vitals are health and then armour, both 100
 * at first.
 */
#include "server/server_test.h"

namespace corvadine {
namespace {

// Weapon numbers count from one, so the statistics arrays are read at the number less one.
constexpr int pistol = 1, magnum = 3, machinePistol = 4, shotgun = 9;

class Combat : public ServerTest {
protected:
    static void WithGrenades(MPPlayerStats& stats) { stats.robberWeapons[MPWeaponsData::fragGrenade - 1] = 1; }

    Peer& ann = server.Join("Ann", robbersTeam, Street(), WithGrenades);
    Peer& bob = server.Join("Bob", copsTeam, Street(10));
    Peer& cid = server.Join("Cid", copsTeam, Street(20));
};

TEST_F(Combat, AWantedRobberLosesArmourThenHealthAndPaysHerKillerAndHisHelper) {
    // She stands far off to show what distance hides: she learns of vitals and deaths, but not of
    // single shots.
    const Peer& farAway = server.Join("Dot", copsTeam, Street(-400));
    Shoot(bob, pistol, ann);
    EXPECT_EQ(Vitals(ann, ann), std::pair(100, 100)) << "she is not wanted";

    server.MakeWanted(ann.id);
    cid.Draw(shotgun);
    // Ten hits are claimed for one shell but six count, so 75 armour is lost at 12.5 a pellet.
    cid.Shoot(std::vector(10, ann.id));
    RunFor(0.6f);
    EXPECT_EQ(Vitals(ann, ann), std::pair(100, 25)) << "a shell holds six pellets";
    EXPECT_EQ(Vitals(farAway, ann), std::pair(100, 25));
    EXPECT_TRUE(farAway.Received<NetMsg_ShootingInfo>().empty());

    // Eleven hits at 11 points make 121. The armour takes 25 and health the other 96, which leaves
    // 4.
    Shoot(bob, pistol, ann, 11);
    EXPECT_EQ(Vitals(bob, ann), std::pair(4, 0));
    // The first of these kills her. The other two must not add a second kill or reward.
    Shoot(bob, pistol, ann, 3);
    const auto deaths = farAway.Received<NetMsg_DeathMessage>();
    ASSERT_EQ(deaths.size(), 1);
    EXPECT_EQ(std::tuple(deaths[0].killer, deaths[0].weapon, deaths[0].dead), std::tuple(bob.id, pistol, ann.id));
    EXPECT_EQ(Stored(bob).copMoney, 1000);
    EXPECT_EQ(Stored(bob).copKills, 1);
    EXPECT_EQ(Stored(bob).copWeaponsKills[pistol - 1], 1);
    // All 1 + 11 + 3 shots cost ammunition, even those that did no harm.
    EXPECT_EQ(Stored(bob).copWeapons[pistol - 1], 990 - 15);
    EXPECT_EQ(Stored(cid).copMoney, 400);
    EXPECT_EQ(cid.Commands(ServerCommand::Assist).size(), 1);
    EXPECT_EQ(Stored(farAway).copMoney, 0);

    ann.Despawn();
    ann.Spawn(Street());
    server.Settle();
    EXPECT_EQ(Vitals(bob, ann), std::pair(100, 100));
    EXPECT_EQ(bob.players.at(ann.id).wanted, 0);
}

TEST_F(Combat, AHitCountsOnlyWithAWeaponThatHeHasAndWhereTheRulesAllowIt) {
    // Neither shot counts: the first is at a cop in the open street by a robber who is not wanted,
    // the second at a fellow cop.
    Shoot(ann, machinePistol, bob);
    Shoot(bob, pistol, cid);
    EXPECT_EQ(Vitals(bob, bob), std::pair(100, 100));
    EXPECT_EQ(Vitals(cid, cid), std::pair(100, 100));

    bob.Teleport(plan::SiteOf(plan::SiteId::BetCenter).Doorstep());
    cid.Teleport(plan::CopSpawns().front());
    server.Settle();
    Shoot(ann, magnum, bob);
    Shoot(ann, machinePistol, bob);
    Shoot(ann, machinePistol, cid);
    // Of the two shots at him one counts, for 11 points; the weapon she does not have does
    // nothing.
    EXPECT_EQ(Vitals(bob, bob), std::pair(100, 89)) << "in a high-risk area";
    // Hurting him has made her wanted, so it is the station alone that spares Cid.
    EXPECT_EQ(ann.Self().wanted, 60);
    EXPECT_EQ(Vitals(cid, cid), std::pair(100, 100)) << "in a station that is not being raided";
}

TEST_F(Combat, ATaserHoldsForFiveSecondsAndDoesNoHarm) {
    server.MakeWanted(ann.id);
    Shoot(bob, MPWeaponsData::taser, ann, 2);
    // She is held by the taser, so her shot at him has no effect.
    Shoot(ann, machinePistol, bob);
    EXPECT_EQ(Vitals(bob, bob), std::pair(100, 100));
    RunFor(4.5f);
    // Two taser hits bring one start and one end, so the second does not begin the hold anew.
    EXPECT_EQ(cid.Commands(ServerCommand::Tasered), (Pairs{{ann.id, 50}, {ann.id, 0}}));
    EXPECT_EQ(Vitals(ann, ann), std::pair(100, 100));
}

TEST_F(Combat, AGrenadeGoesOffAtTheEndOfItsFuseAndHurtsByDistance) {
    server.MakeWanted(ann.id);
    // Bob is named twice and the thrower names herself, yet two people are reached: a repeat
    // counts once, and she is too far away.
    ann.Throw(GrenadeKind::Frag, Street(13).position, {bob.id, cid.id, bob.id, ann.id});
    RunFor(3.8f);
    EXPECT_EQ(bob.Received<NetMsg_GrenadeThrowInfo>().at(0).ammo, 0);
    EXPECT_TRUE(bob.Received<NetMsg_GrenadeExplosion>().empty());
    // The fuse therefore runs out between 3.8 and 4.2 seconds.
    RunFor(0.4f);
    const auto reached = bob.Received<NetMsg_GrenadeExplosion>().at(0).hpUpdate;
    ASSERT_EQ(reached.size(), 2) << "she stands outside the blast";
    // Bob, 3 along the street from the blast, loses all his armour and about 16 health. Cid, 7
    // away, loses about 50 armour.
    EXPECT_NEAR(reached[0].newHealth, 84, 1);
    EXPECT_NEAR(reached[1].newArmour, 50, 1);

    ann.Throw(GrenadeKind::Frag, Street(10).position, {bob.id});
    // This claims the impact of a launched grenade directly, without a throw before it.
    ann.Send(NetMsg_GrenadeConfirmation{GrenadeKind::Impact, 0, 0, {{2, bob.id}}, Street(10).position});
    RunFor(7);
    EXPECT_EQ(bob.Received<NetMsg_GrenadeExplosion>().size(), 1) << "she has no more grenades, and no launcher";
}

TEST_F(Combat, AShotAfterAlmostAWholeTurnOfTheClockIsNotTakenForALateOne) {
    // She has to stay wanted through the 1230 seconds that follow, or the second shot would not
    // count.
    server.MakeWanted(ann.id, 2000);
    for (int second = 0; second < 600; ++second) server.Update(1);
    ann.Say("awake");
    bob.Say("awake");
    Shoot(bob, pistol, ann);
    for (int second = 0; second < 630; ++second) server.Update(1);
    Shoot(bob, pistol, ann);

    // As a client judges them.
    float last = 0;
    int taken = 0;
    for (const auto& shot : ann.Received<NetMsg_ShootingInfo>()) {
        const float time = FromStamp(shot.time);
        // A shot stamped slightly before the last one is taken for a late arrival. With 600 last,
        // 590 is dropped, since it lies between 540 and 600. A message without shooting is never
        // dropped and resets `last`, even backwards, so a shot after it counts again.
        if (shot.shooting && time <= last && time >= last * 0.9f) continue;
        last = time;
        taken += shot.shooting;
    }
    EXPECT_EQ(taken, 2);
}

TEST_F(Combat, AnItemIsUsedOnlyWhenItsButtonWasHeldToTheEnd) {
    // She carries one armour and one dose of drugs, but no medical kit.
    Peer& dot = server.Join("Dot", robbersTeam, Street(), [](MPPlayerStats& stats) {
        stats.robberSpecialWeapons =
            WithCount(WithCount(noSpecialItems, SpecialItem::Armour, 1), SpecialItem::Drugs, 1);
    });
    const auto hold = [&](int action, float seconds) {
        dot.Command(ClientCommand::HoldStart, action);
        RunFor(seconds);
        dot.Command(ClientCommand::HoldStop, action);
        RunFor(2);
    };
    dot.Send(NetMsg_HPUpdate{0, HPReason::OwnReport, {{0, 50, 0}}});
    // Three seconds are too short for the armour. The kit is held for longer, but she has none, so
    // nothing changes.
    hold(HeldAction::Armour, 3);
    hold(HeldAction::MedKit, 5);
    EXPECT_EQ(Vitals(bob, dot), std::pair(50, 0));
    // The one armour is still there, so the hold that was broken off did not use it up.
    hold(HeldAction::Armour, 4.2f);
    EXPECT_EQ(Vitals(bob, dot), std::pair(50, 100));

    hold(HeldAction::Drugs, 4.2f);
    RunFor(120);
    EXPECT_EQ(Vitals(bob, dot), std::pair(100, 100));
    // The effect is announced with its 120 seconds and ended with 0, by which time her health is
    // back from 50 to 100.
    EXPECT_EQ(bob.Commands(ServerCommand::Drugs), (Pairs{{dot.id, 120}, {dot.id, 0}}));
    EXPECT_EQ(dot.Commands(ServerCommand::DrugsOver).size(), 1);
    EXPECT_EQ(Stored(dot).robberSpecialWeapons, noSpecialItems);
}

}  // namespace
}  // namespace corvadine
