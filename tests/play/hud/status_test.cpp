/*
 * Checks how the status display follows wanted stars, hits, death, fuel and the weapon in hand.
 * Most events are caused in the game itself, by a shot, damage or a drive, and some screens are
 * raised directly through Stats(). Many checks measure how long a widget blinks or stays, and
 * measuring lets game time pass, so each one starts where the last ended.
 */
#include "core/singleplayer.h"
#include "play/hud/hud_play.h"
#include "world/ai/actors_manager.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

using content::Role;

TEST_F(Hud, AShotNearACopBringsAStarThatDrainsOutsideTheWantedArea) {
    StartInTheStreet(Robber);
    KeepAlive();
    GiveWeapon(2, 30);
    DrawWeapon(2);
    ActorsManager::Instance()->SpawnStreetCop(street.Offset(2, 0, 12), {}, nullptr, 1, false);
    RunFor(0.5f);
    // Facing well above the cop sends the shot over him: a shot that is merely near is enough for
    // the star.
    Face(street.Offset(0, 8, 30));
    Fire();
    ASSERT_EQ(WantedLevel(), 1);
    const Image &panel = *Stats().wantedStats, &star = *Stats().wantedStars2, &circle = *Map().miniMapData.wantedArea;
    EXPECT_EQ(WidthOf(panel), 220);
    EXPECT_EQ(Map().miniMapData.playerArrow->GetColor(), Game().robberRed);
    EXPECT_NEAR(BlinksIn(5, star), 12, 1);
    // Blinking is over after the first five seconds, and the star then stays steady.
    EXPECT_EQ(BlinksIn(1, star), 0);
    EXPECT_TRUE(circle.IsShowing());
    EXPECT_NEAR(WidthOf(circle), 75, 2);
    Inspect("wanted");
    TapKey(Key::M);
    RunFrames(2);
    EXPECT_NEAR(WidthOf(*Map().bigMapData.wantedArea), 75, 2);
    Inspect("wanted-map");
    TapKey(Key::M);

    // With the streets empty no cop is left to see the player and keep the star from draining.
    EmptyTheStreets();
    RunFor(2.5f);
    PlacePlayer(OutsideOf(plan::SiteId::JewelryStore));
    // The limit is three quarters of 0.33, about 0.25. The rest lasts 15 seconds, so at a steady
    // rate a whole star would take 20.
    WaitUntil("the star to drain", [&] { return star.Fill() <= 0.33f * 0.75f; });
    Inspect("escaping");
    EXPECT_NEAR(SecondsUntil([&] { return !circle.IsShowing(); }), 15, 0.2f);
    // The panel outlives the circle: it blinks for about three seconds more and is gone after 3.3.
    EXPECT_NEAR(BlinksIn(2.8f, *Stats().wantedStars), 7, 1);
    EXPECT_TRUE(panel.IsShowing());
    RunFor(0.5f);
    EXPECT_FALSE(panel.IsShowing());
}

TEST_F(Hud, AHitPointsAtTheShooterAndDeathClearsTheScreen) {
    StartInTheStreet(Robber);
    CharacterInfo& shooter = Stand(Role::Swat, 0, 10);
    const auto shoot = [&](bool hit, float damage = 0) {
        Me().SendShotInfo(&shooter.object(), 77, hit);
        if (hit) Me().GiveDamage(damage, &shooter.object(), false);
    };
    const Image& indicator = *Stats().shotsDirImages[0];
    // The damage uses up the armour but leaves the player alive, so that the 100 dealt later are
    // what kills.
    shoot(true, 130);
    RunFor(0.1f);
    shoot(false);
    // The miss that followed from the same shooter must not turn the red mark back. Alpha is set
    // to 1 for the comparison because the mark fades.
    EXPECT_EQ(indicator.GetColor().WithAlpha(1), Color::red);
    // The picture's up axis has to point to the right of the screen, within about 8 degrees.
    EXPECT_GT(Normalized(indicator.rect().Frame().yAxis).x, 0.99f);
    EXPECT_FALSE(Stats().armourUI->IsShowing());
    Inspect("hit");
    EXPECT_NEAR(SecondsUntil([&] { return !indicator.IsShowing(); }), 0.9f, 0.1f);
    EXPECT_NEAR(SecondsUntil([] { return !Stats().BloodScreen(); }), 1, 0.1f);

    Stats().ShowElectricScreen();
    RunFrames(5);
    Inspect("tasered");
    Stats().HideElectricScreen();
    Stats().ShowBlindScreen(1.5f);
    EXPECT_EQ(Stats().blindScreen->Alpha(), 0.5f);
    EXPECT_NEAR(SecondsUntil([] { return !FindWidget("Blind"); }), 1.5f, 0.1f);

    Tap("Weapons");
    // The shop is left open on purpose: death has to clear it, and the list of texts below would
    // show whatever remained.
    Tap("SHOP");
    shoot(true, 100);
    RunFor(0.5f);
    // The words grow to full size: half after 0.5 seconds, whole a second later.
    EXPECT_NEAR(Stats().diedText->rect().Scale().x, 0.5f, 0.05f);
    RunFor(1);
    EXPECT_NEAR(Stats().diedText->rect().Scale().x, 1, 0.05f);
    EXPECT_EQ(Texts(), std::vector<std::string>{"YOU DIED"});
    EXPECT_FALSE(FindWidget("MiniMap") || FindWidget("Health"));
    Inspect("dead");

    // What multiplayer adds to the death screen.
    Stats().ShowMPKilledBy("<color=#5B9BF0>Officer Bob</color> <sprite=0>12", 11);
    Stats().ShowWaitForRevive();
    Stats().UpdateWaitForRevive("Waiting for revive\n<color=red>27</color>");
    RunFor(1.5f);
    // The sprite's number is one less than the weapon's: 11 was passed, 10 is shown.
    EXPECT_EQ(TextOf("KilledBy/Weapon"), "Killed By\n<sprite=10>");
    EXPECT_TRUE(CanTap("Respawn"));
    Inspect("killed-by");
    EXPECT_NEAR(SecondsUntil([] { return !Game().playerReady; }), 3, 0.1f);
    WaitForRespawn();
    EXPECT_FALSE(Shows("YOU DIED") || Shows("WEAPON SHOP") || Shows("Killed By") || Shows("Respawn"));
    EXPECT_TRUE(CanTap("MiniMap") && CanTap("Weapons"));
}

TEST_F(Hud, SevenShootersShareTheFiveIndicatorsInTurn) {
    StartInTheStreet(Robber);
    const Object& shooter = Stand(Role::Swat, 10).object();
    // Shooters 1 to 5 take slots 0 to 4, then 6 and 7 start again at slots 0 and 1. Only those two
    // are hits, so just the first two slots end up red.
    for (int id = 1; id <= 7; ++id) Stats().ShowShootingDirection(&shooter, id, id > 5);
    for (int slot = 0; slot < StatsUI::shotIndicatorCount; ++slot)
        EXPECT_EQ(Stats().shotsDirImages[slot]->GetColor(), slot < 2 ? Color::red : Color::white) << slot;
}

TEST_F(Hud, TheFuelGaugeBlinksAndMarksAStationWhenTheTankIsLow) {
    StartInTheStreet(Robber);
    KeepAlive();
    EnterVehicle(PlaceVehicle(107, {street.Offset(0, 0, 8), street.yaw}));
    Singleplayer::Instance()->SetWantedLevel(3);
    PressKey(Key::W);
    RunFor(1.1f);
    EXPECT_NEAR(WidthOf(*Stats().carFuelValImage), 66, 1);
    EXPECT_FALSE(FindWidget("FuelMarker"));
    Inspect("driving");

    Vehicle().SetFuel(19);
    WaitUntil("the station's marker", [] { return FindWidget("FuelMarker"); }, 2);
    // The bar alternates between invisible and red, so the two states need a wait each; no single
    // frame has both.
    WaitUntil("the bar to go dark", [] { return Stats().carFuelValImage->Alpha() == 0; }, 1);
    WaitUntil("the red bar", [] { return Stats().carFuelValImage->GetColor() == Color::Bytes(255, 0, 0, 80); }, 1);
    ReleaseKey(Key::W);
    Inspect("low-fuel");
    LeaveVehicle();
    EXPECT_FALSE(FindWidget("FuelGauge") || FindWidget("FuelMarker"));
}

TEST_F(Hud, TheCounterOfTheWeaponInHandGivesWayAtTheWheelAndComesBackOnFoot) {
    StartInTheStreet(Robber);
    GiveWeapon(4, 100);
    DrawWeapon(4);
    ASSERT_TRUE(FindWidget("Magazine"));
    EnterVehicle(PlaceVehicle(107, {street.Offset(0, 0, 8), street.yaw}));
    RunFor(1);
    EXPECT_FALSE(FindWidget("Magazine"));
    EXPECT_TRUE(CanTap("Weapons"));
    Inspect("at-the-wheel");
    LeaveVehicle();
    WaitUntil("the counter", [] { return FindWidget("Magazine"); }, 2);
}

TEST_F(Hud, WhoDiesAtTheWheelSeesNoFuelGaugeOnTheDeathScreen) {
    StartInTheStreet(Robber);
    EnterVehicle(PlaceVehicle(107, {street.Offset(0, 0, 8), street.yaw}));
    RunFor(0.5f);
    ASSERT_TRUE(FindWidget("FuelGauge"));
    Me().GiveDamage(200, nullptr, true);
    WaitForText("YOU DIED", 2);
    // The list of texts cannot reveal a gauge made of pictures alone, so the gauge is asked for by
    // name.
    EXPECT_FALSE(FindWidget("FuelGauge"));
    EXPECT_EQ(Texts(), std::vector<std::string>{"YOU DIED"});
}

}  // namespace
}  // namespace corvadine
