/*
 * Plays the special items, and the breaking off of weapon handling, through the keys and tiles
 * that a player touches. The first two tests put him where an item does or does not help, then
 * compare the notice, the fuel or health, and the count that is left. The parameterised test
 * begins a reload, a change of weapon or a wind-up, lets Interrupt() cut it short, and compares
 * rounds and weapon with what he had.
 */
#include "content/weapons/weapon_models.h"
#include "core/profile/player_data.h"
#include "hud/shop/weaps_stats_ui.h"
#include "play/combat/combat_play.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

// Vehicle models.
constexpr int civilianCar = 101;
constexpr int policeCar = 107;

TEST_F(Combat, ItemsAreSpentOnlyWhenTheyDoSomeGood) {
    StartInTheStreet(Robber);
    for (int item = 1; item <= static_cast<int>(SpecialItem::Drugs); ++item)
        GiveItem(static_cast<SpecialItem>(item), 1);
    const PlayerWeapons& carried = *Weapons().playerWeapons;
    // Q toggles the menu, so it is tapped only while the menu is shut; otherwise it would take the
    // tile away.
    const auto use = [&](const char* tile, float seconds) {
        if (!Weapons().IsWeapsMenuVisible()) TapKey(Key::Q);
        Hold(tile, seconds);
    };

    // 90 of health already counts as full, and the 89.9 set further down does not: the two calls
    // stand on either side of the medkit's limit.
    Game().SetPlayerHealth(90, 100);
    const std::pair<const char*, const char*> refusals[] = {
        {"Armour", "Your armour is already full!"},
        {"Medkit", "Your health is already full!"},
        {"Fuel canister", "You need to drive a vehicle!"},
        {"C4", "You can use C4 bombs only on robberies!"},
        {"Drill", "You can use the DRILL only on robberies!"},
    };
    for (auto [tile, refusal] : refusals) {
        use(tile, 0.1f);
        WaitForText(refusal, 1);
        EXPECT_FALSE(Weapons().IsWeapsMenuVisible());
    }
    // One decimal digit holds the count of one kind. Five refusals leave six ones behind the
    // leading 10; the three uses below take away 110001, which gives 10001110.
    EXPECT_EQ(carried.specialWeapons, 10111111);

    Game().SetPlayerHealth(89.9f, 20);
    const std::pair<const char*, const char*> uses[] = {
        {"Armour", "Armour restored!"}, {"Medkit", "Health restored!"}, {"Drugs", "Drugs will regenerate your health"}};
    for (auto [tile, result] : uses) {
        if (!Weapons().IsWeapsMenuVisible()) TapKey(Key::Q);
        const Finger finger = Press(tile);
        WaitForText(result, 10);
        Lift(finger);
    }
    EXPECT_EQ(Me().GetArmour(), 100);
    EXPECT_EQ(Me().GetHealth(), 100);
    EXPECT_NEAR(Me().drugged, 120, 1);
    EXPECT_EQ(PlayerData::Instance()->GetSpecialWeapsData(Robber), 10001110);
}

TEST_F(Combat, ACanisterFuelsACarThatHeDrivesButNoPoliceCarOfHisOwn) {
    StartInTheStreet(Cop);
    GiveItem(SpecialItem::Fuel, 2);
    const struct {
        int model;
        const char* notice;
        float fuel;
    } cases[] = {{policeCar, "Fuel already full!", 20}, {civilianCar, "Vehicle fueled!", 35}};
    float ahead = 0;
    // Fuel is set to 20 once he is in, so both cars start alike. The police car refuses and stays
    // at 20, the civilian one gains 15, and of two canisters one is left. Adding 10 to ahead puts
    // the second car clear of the first.
    for (auto [model, notice, fuel] : cases) {
        EnterVehicle(PlaceVehicle(model, {street.Offset(0, 0, ahead += 10), street.yaw}));
        Vehicle().SetFuel(20);
        TapKey(Key::Q);
        Tap("Fuel canister");
        WaitForText(notice, 1);
        EXPECT_NEAR(Vehicle().GetFuel(), fuel, 0.1f);
        LeaveVehicle();
    }
    EXPECT_EQ(Weapons().playerWeapons->HaveFuel(), 1);
}

enum class Interruption { Taser, Death, Car };

class Interrupted : public Combat, public testing::WithParamInterface<Interruption> {
protected:
    void Interrupt() {
        switch (GetParam()) {
        case Interruption::Taser:
            Controller().StartTaserOnPlayer(2);
            RunFor(4);
            break;
        case Interruption::Death:
            Me().GiveDamage(1000, nullptr, false);
            WaitForRespawn();
            break;
        case Interruption::Car:
            TapKey(Key::F);
            RunFor(0.3f);
            EXPECT_TRUE(Controller().IsInVehicle());
            EXPECT_FALSE(WeapsStatsUI::Instance()->grenadeDistanceFill->IsShowing());
            TapKey(Key::Q);
            EXPECT_TRUE(Weapons().IsWeapsMenuVisible());
            TapKey(Key::Q);
            LeaveVehicle();
            RunFor(3);
            break;
        }
    }
};

TEST_P(Interrupted, AWeaponLosesNoRoundsAndWorksAgain) {
    StartInTheStreet(Cop);
    // Only this case needs a car, and it must be there before the loop: Interrupt() gets in with F
    // and out again, which leaves him at the door for the next moment too.
    if (GetParam() == Interruption::Car) {
        // Getting out leaves him at its door.
        EnterVehicle(PlaceVehicle(civilianCar, {street.Offset(3, 0, 0), street.yaw}));
        LeaveVehicle();
    }
    const auto reload = [&] {
        Fire();
        RunFor(1.1f);
        Tap("Reload");
        RunFor(0.4f);
    };
    const auto putAway = [&] {
        TapKey(Key::Q);
        Tap(content::WeaponName(1));
    };
    const auto windUp = [&] { Hold("Fire", 0.2f); };
    const std::pair<int, std::function<void()>> moments[] = {{9, reload}, {11, reload}, {11, putAway}, {17, windUp}};

    for (const auto& [index, begin] : moments) {
        SCOPED_TRACE(content::WeaponName(index));
        DrawNew(index, index == WeaponIndex::fragGrenade ? 2 : 40);
        FaceTheSky();
        begin();
        // Counted after begin(), so the shot that reload fires first is already gone. Magazine and
        // reserve are added up, so moving rounds from one to the other changes nothing.
        const int rounds = Weapon(index).ammo + Weapon(index).totalAmmo;
        Interrupt();
        EXPECT_EQ(Weapon(index).ammo + Weapon(index).totalAmmo, rounds);
        EXPECT_FALSE(WeapsStatsUI::Instance()->grenadeDistanceFill->IsShowing());
        // Death leaves him with index 0. Otherwise the weapon stays, even after putAway, where
        // weapon 1 had been tapped.
        EXPECT_EQ(Weapons().CurrentIndex(), GetParam() == Interruption::Death ? 0 : index);
        DrawWeapon(index);
        FaceTheSky();
        Fire();
        RunFor(2);
    }
}

INSTANTIATE_TEST_SUITE_P(ByTaserDeathOrCar, Interrupted,
                         testing::Values(Interruption::Taser, Interruption::Death, Interruption::Car));

}  // namespace
}  // namespace corvadine
