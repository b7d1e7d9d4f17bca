/*
 * Puts grenades, launched rounds, stun blasts and the vault explosion into the empty street and
 * checks who is hurt or blinded and where things land. A live member of a grenade pool is a
 * grenade in flight, and a live member of an explosion pool is a blast. The tests wait for members
 * to go live and read their positions before the pool frees them. Those about other players skip
 * the buttons and feed throws and positions straight to the objects.
 */
#include "content/weapons/blast_effects.h"
#include "hud/shop/weaps_stats_ui.h"
#include "hud/status/stats_ui.h"
#include "net/model/records.h"
#include "net/wire/combat_messages.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/shell.h"
#include "play/combat/combat_play.h"
#include "player/effects/grenade_explosion.h"
#include "player/effects/the_explosion.h"
#include "player/weapons/grenade.h"

namespace corvadine {
namespace {

// Gives null while no member is live, so a lambda can hand the result to WaitUntil as its
// condition. Among several live members it picks the first in pool order, not the newest.
template <class T>
T* FirstBusy(const EffectPool<T>& pool) {
    const auto busy = std::ranges::find_if(pool.Members(), [](const T* member) { return member->IsLive(); });
    return busy == pool.Members().end() ? nullptr : busy->get();
}

TEST_F(Combat, AGrenadeIsWoundUpThrownAndGoesOffFourSecondsLater) {
    StartInTheStreet(Robber);
    TapKey(Key::Q);
    Tap("SHOP");
    Tap("Frag Grenade");
    Tap("Confirm");
    TapKey(Key::Q);
    DrawWeapon(17);
    const Image& bar = *WeapsStatsUI::Instance()->grenadeDistanceFill;
    const Finger trigger = Press("Fire");
    RunFor(3);
    EXPECT_TRUE(bar.IsShowing());
    EXPECT_GE(bar.Fill(), 1);
    Shot("grenade-ready");
    Lift(trigger);

    WaitUntil("the throw", [] { return FirstBusy(Game().grenadesPool); }, 0.3f);
    const float thrown = Time::Now();
    EXPECT_FALSE(bar.IsShowing());
    WaitUntil("the blast", [] { return FirstBusy(Game().grenadeExplosions); });
    EXPECT_NEAR(Time::Now() - thrown, 4, 0.05f);
    const float longThrow = Distance(FirstBusy(Game().grenadeExplosions)->position(), Here());

    Tap("Fire");
    WaitUntil("bare hands", [] { return !Weapons().CurrentWeapon(); }, 2.5f);
    // A lingering first blast could satisfy a wait for a live explosion, so this one watches the
    // grenade leave its pool. The hands must be bare first: before the release no grenade is live
    // either, and the wait would end at once.
    WaitUntil("the second blast", [] { return !FirstBusy(Game().grenadesPool); });
    const Vec3 blast = FirstBusy(Game().grenadeExplosions)->position();
    EXPECT_GT(Distance(blast, Here()), 6) << "even a tap throws it clear";
    EXPECT_GT(longThrow, 2 * Distance(blast, Here()));
    RunFor(0.2f);
    Shot("blast");
    RunFor(0.8f);
    Shot("blast-smoke");

    TapKey(Key::Q);
    EXPECT_TRUE(Weapons().IsWeapsMenuVisible());
    EXPECT_FALSE(Weapon(17).sprite->object().IsActive());
}

TEST_F(Combat, AFragHurtsByDistanceAndCoverWhateverHeHoldsByThen) {
    StartInTheStreet(Robber);
    DrawNew(WeaponIndex::taser, 1);
    const CharacterInfo& near = Stand(Role::Guard, 5.5f);
    const CharacterInfo& far = Stand(Role::Guard, 5.5f, 4.9f);
    const CharacterInfo& sheltered = Stand(Role::Guard, -3);
    NewObject("Wall", street.Offset(0, 1, -2), street.Rotation()).Add<BoxCollider>(Vec3{3, 3, 0.2f});

    // Measured back from the guard's collider centre, the blast is exactly 5 from him and costs
    // him 75. The far guard, as placed, is also 4.9 to the side: the root of 25 + 24.01 is 7.0007,
    // just out of reach. The third is about 3.5 away, but behind the wall.
    Game().GetFreeGrenade().Explode(near.charCollider->WorldBounds().Center() - street.Forward() * 5);
    EXPECT_NEAR(near.GetHealth(), 25, 0.01f);
    // He holds a taser by now, so a stun would mean that the damage came from the weapon in hand.
    EXPECT_FALSE(near.IsStunned());
    EXPECT_EQ(far.GetHealth(), 100);
    EXPECT_EQ(sheltered.GetHealth(), 100);
    EXPECT_FLOAT_EQ(Me().GetArmour(), 50);
}

TEST_F(Combat, TheLauncherBlowsUpWhatIsCloseAndLobsAtWhatIsFar) {
    StartInTheStreet(Robber);
    DrawNew(16, 6);
    const CharacterInfo& guard = Stand(Role::Guard, 9);
    AimAt(guard);
    Fire();
    EXPECT_FALSE(FirstBusy(Game().gunGrenadesPool));
    EXPECT_FALSE(guard.IsAlive());
    RunFor(0.25f);
    Shot("launcher");
    // The first blast must be gone before the next wait, or FirstBusy would report it: at about 9
    // ahead it is 11 short of the expected 20, outside the tolerance of 6.
    RunFor(3);

    Face(street.Offset(0, 0, 25));
    Fire();
    EXPECT_TRUE(FirstBusy(Game().gunGrenadesPool));
    WaitUntil("the impact", [] { return FirstBusy(Game().grenadeExplosions); }, 1);
    EXPECT_TRUE(Near(FirstBusy(Game().grenadeExplosions)->position(), street.Offset(0, 0, 20), 6));
}

TEST_F(Combat, AStunGrenadeBlindsThoseWhoLookAtIt) {
    StartInTheStreet(Cop);
    DrawNew(18, 1);
    // Whoever hears the throw runs, and which way he would turn is chance: these two look where they are put.
    const CharacterInfo& facing = Statue(Role::Gangster, 28, 2);
    // Both statues face back down the street, which turns the one ahead towards the bang and this
    // one, behind the player, away from it.
    const CharacterInfo& turnedAway = Statue(Role::Gangster, -2, 3);
    Tap("Fire");
    WaitUntil("the bang", [] { return FirstBusy(Game().stunGrenadeExplosions); });
    EXPECT_TRUE(facing.IsStunned());
    EXPECT_EQ(facing.GetHealth(), 100);
    EXPECT_FALSE(turnedAway.IsStunned());
    EXPECT_TRUE(StatsUI::Instance()->blindScreen->IsShowing());
}

TEST_F(Combat, OneWhoDiesBlindedComesOutOfThePoolWithHisSight) {
    StartInTheStreet(Cop);
    CharacterInfo& gangster = Stand(Role::Gangster, 8);
    gangster.GetBlinded(10, Game().Player);
    gangster.GiveDamage(1000, Game().Player, false);
    RunFor(1);
    gangster.object().SetActive(false);
    gangster.object().SetActive(true);
    EXPECT_FALSE(gangster.animator->GetBool("Blinded"));
}

TEST_F(Combat, TheVaultBlastHurtsAPlayerOnItsOwnFloorByDistance) {
    StartInTheStreet(Robber);
    TheExplosion& vault = *Instantiate([]() -> Object& {
                               return content::AddVaultBlast(NewObject("Vault")).object();
                           }).Get<TheExplosion>();
    // Beyond 5 the figures fit a loss that shrinks by 8 per unit: 80 at 5, 40 at 10, nothing from
    // 15. Nearer than that it takes all 200, and a height of 4.1 spares him. The deadly case
    // stands last.
    const struct {
        Vec3 offset;
        float damage;
    } cases[] = {{{15.1f, 0, 0}, 0}, {{0, 4.1f, 0}, 0}, {{10, 0, 0}, 40}, {{5.01f, 0, 0}, 80}, {{4.9f, 0, 0}, 200}};
    for (auto [offset, damage] : cases) {
        Game().SetPlayerHealth(100, 100);
        vault.transform().SetPosition(Here() + offset);
        vault.Explode();
        EXPECT_NEAR(200 - Me().GetHealth() - Me().GetArmour(), damage, 0.2f);
    }
}

TEST_F(Combat, AnotherPlayersGrenadeFollowsItsFreshSamplesOnly) {
    StartInTheStreet(Robber);
    const Vec3 hand = street.Offset(0, 1.5f, 5);
    const Vec3 landing = street.Offset(0, 0.2f, 15);
    const Vec3 astray = street.Offset(40, 0, 0);
    Grenade& grenade = Game().GetFreeGrenade();
    // Taking a new id must forget this timestamp, or the samples from 100 onwards would count as
    // older than 500 and be dropped.
    grenade.UpdateMultiplayerPosition({.position = astray, .timestamp = 500});

    grenade.SetMultiplayerId(7, 3);
    grenade.UpdateMultiplayerPosition(hand, {}, 0);
    grenade.MultiplayerThrow(hand, {});
    EXPECT_EQ(Game().GetGrenadeById(7, 3), &grenade);
    EXPECT_EQ(Game().GetGrenadeById(7, 4), nullptr);
    // Six seconds outlast the four-second fuse of the player's own grenades. The second sample in
    // each step is stamped a second earlier, so it must be ignored although it arrives last.
    for (float time = 100; time < 106; time += 0.1f) {
        grenade.UpdateMultiplayerPosition({.position = landing, .timestamp = time});
        grenade.UpdateMultiplayerPosition({.position = astray, .timestamp = time - 1});
        RunFor(0.1f);
    }
    EXPECT_TRUE(grenade.IsLive()) << "it has no fuse";
    EXPECT_TRUE(Near(grenade.position(), landing, 0.1f));

    for (int thrown = 0; thrown < 3; ++thrown) Game().GetFreeGrenade().MultiplayerThrow(hand, {});
    EXPECT_EQ(Game().grenadesPool.Members().size(), 4u);
}

TEST_F(Combat, AnotherPlayerLetsGoOfHisLastGrenadeInTheMiddleOfHisSwing) {
    StartInTheStreet(Robber);
    Shell::SetFrameCap(30);
    CharacterInfo& thrower = PlaceAvatar(0, WeaponIndex::stunGrenade, 4, 0);
    thrower.ThrowGrenade({.playerId = 3, .grenadeId = 7, .grenadeType = GrenadeKind::Stun, .ammo = 0});
    // The grenade's id comes before the player's. Nothing is found yet, because the grenade leaves
    // the hand partway through the swing.
    EXPECT_EQ(Game().GetStunGrenadeById(7, 3), nullptr);
    // Even on a slow device it must be out before the news that his hands are empty, which would end the swing.
    WaitUntil("the release", [] { return Game().GetStunGrenadeById(7, 3); }, 0.25f);
    EXPECT_TRUE(Near(Game().GetStunGrenadeById(7, 3)->position(), thrower.position() + Vec3::up * 1.7f, 0.6f));
    RunFor(2);
    EXPECT_FALSE(thrower.currentWeapon->weapRenderer->IsEnabled());
}

}  // namespace
}  // namespace corvadine
