/*
 * Plays through refuelling at the first fuel station: what a robber is billed and how he settles
 * it, what the gauge shows a cop, and how a canister revives a dry car. Each test begins with
 * Arrive, which sets the player down near the pumps with a known sum of money. In the pump tests
 * PullUp then sets the tank and drives in to a halt, and the checks follow the fuel, the money and
 * the wanted level from there.
 */
#include "content/plan/island.h"
#include "core/profile/player_data.h"
#include "core/singleplayer.h"
#include "hud/status/stats_ui.h"
#include "platform/ui/image.h"
#include "support/play.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

class Fuel : public Play {
protected:
    static Vec3 Pumps() { return plan::FuelStations()[0].position.WithY(plan::groundLevel); }
    static plan::Spot Approach() { return {Pumps() + Vec3::back * 13}; }

    void Arrive(int team, int money) {
        StartAs(team, plan::Spot{Approach().Offset(-1.6f, 0, 0)});
        EmptyTheStreets();
        PlayerData::Instance()->SetPlayerMoney(money);
    }

    // The first call puts the player into a new car, and later calls take the same car back to the
    // approach, so that one test can fill up several times. The level is set before the drive in,
    // which may burn a little of it.
    void PullUp(float fuel) {
        if (Controller().IsInVehicle()) {
            MoveVehicle(Approach());
        } else {
            EnterVehicle(PlaceVehicle(101, Approach()));
        }
        Vehicle().SetFuel(fuel);
        DriveTo(Pumps(), 20, 2.5f);
        Halt();
    }
};

TEST_F(Fuel, ARobberIsBilledForWhatHeTakesAndMayPayStealOrDriveOff) {
    Arrive(Robber, 500);
    PullUp(40);
    EXPECT_LE(Vehicle().GetFuel(), 40);
    WaitUntil("the pump", [] { return Vehicle().GetFuel() > 40; }, 2);
    const float began = Time::Now();
    // Filling from 40 to 100 takes 60 units at $2 each, which makes $120. Doing it in 18 seconds
    // means about 3.3 units a second.
    WaitForText("You need to pay $120 for the gas!");
    EXPECT_NEAR(Time::Now() - began, 18, 0.1f);
    Shot("fuel-bill");
    Tap("Pay");
    EXPECT_EQ(StoredMoney(), 380);
    EXPECT_EQ(WantedLevel(), 0);

    PlayerData::Instance()->SetPlayerMoney(50);
    PullUp(10);
    // His $50 buys 25 units, so the pump stops at 10 + 25 = 35 instead of filling the tank.
    WaitForText("You need to pay $50 for the gas!");
    EXPECT_NEAR(Vehicle().GetFuel(), 35, 0.3f);
    Tap("Steal");
    EXPECT_EQ(StoredMoney(), 50);
    EXPECT_EQ(WantedLevel(), 1);

    // The level has to be back at 0, or the theft just committed would satisfy the wait for the
    // next one.
    Singleplayer::Instance()->ClearWantedLevel(false, false);
    PullUp(90);
    WaitForText("You need to pay");
    Press("Brake");
    WaitUntil("the theft", [] { return WantedLevel() == 1; }, 8);
    EXPECT_FALSE(Shows("You need to pay"));
    EXPECT_EQ(StoredMoney(), 50);
}

// The bill comes as he drives out from under the canopy. He is out on the street by the time that he has found the
// button, and he pays rather than steals.
TEST_F(Fuel, ARobberWhoDrivesOffWithTheBillCanStillPayOnHisWayOut) {
    Arrive(Robber, 500);
    PullUp(40);
    // Some fuel must have flowed before he backs out, so that there is something to bill. How much
    // depends on the moment he leaves, so the payment is only checked to be more than nothing.
    WaitUntil("the pump", [] { return Vehicle().GetFuel() > 45; }, 5);
    PressKey(Key::S);
    WaitForText("You need to pay", 5);
    RunFor(1.5f);
    const float streetSide = plan::FuelStations()[0].forecourt.minZ;
    EXPECT_LT(Here().z, streetSide) << "he is still on the forecourt";
    EXPECT_LT(Kph(), -25) << "he is not driving on";
    Tap("Pay");
    ReleaseKey(Key::S);
    EXPECT_LT(StoredMoney(), 500);
    EXPECT_EQ(WantedLevel(), 0);
    EXPECT_FALSE(Shows("You need to pay"));
}

TEST_F(Fuel, TheGaugeWarnsOfAnEmptyTankAndACopFillsItForNothing) {
    Arrive(Cop, 0);
    EnterVehicle(PlaceVehicle(101, Approach()));
    const Image& bar = *StatsUI::Instance()->carFuelValImage;
    const auto isRed = [&] { return bar.GetColor().r > bar.GetColor().g; };
    // The gauge must keep its colour for 1.5 seconds at this level, and then the standing car's
    // own use of fuel must turn it red.
    Vehicle().SetFuel(20.02f);
    RunFor(1.5f);
    EXPECT_FALSE(isRed());
    EXPECT_FALSE(FindWidget("FuelMarker"));
    WaitUntil("the warning", isRed, 5);
    RunFor(1);
    ASSERT_TRUE(FindWidget("FuelMarker"));
    Shot("fuel-low");

    // From the same place before either station, the marker lies in the same place.
    const Vec2 marker = FindWidget("FuelMarker")->rect().ScreenPosition();
    MoveVehicle({plan::FuelStations()[1].position.WithY(plan::groundLevel) + Approach().position - Pumps()});
    EXPECT_LT(Distance(FindWidget("FuelMarker")->rect().ScreenPosition(), marker), 2);
    const Image& gauge = *StatsUI::Instance()->carFuelBgImage;
    // True if the gauge's background turns clearly greener than red within two seconds, which it
    // must do while fuel flows and not before.
    const auto pulses = [&] { return RunUntil([&] { return gauge.GetColor().g > gauge.GetColor().r + 0.1f; }, 2); };
    EXPECT_FALSE(pulses());

    PullUp(19);
    WaitUntil("fuel", [] { return Vehicle().GetFuel() > 25; }, 5);
    EXPECT_TRUE(pulses());
    EXPECT_FALSE(isRed());
    EXPECT_FALSE(FindWidget("FuelMarker"));
    WaitUntil("a full tank", [] { return Vehicle().GetFuel() > 99.9f; });
    RunFor(1);
    EXPECT_FALSE(Shows("You need to pay"));
}

TEST_F(Fuel, TheStoreSellsTwoCanistersAndOneGetsADryCarGoing) {
    Arrive(Robber, 300);
    const plan::FuelStationPlace& station = plan::FuelStations()[0];
    ShotFrom("fuel-station", Pumps() + Vec3{-24, 3, -24}, Pumps() + Vec3{-3, 3, 0});
    PlacePlayer(plan::SiteOf(plan::SiteId::GasStation1).Hall());
    EXPECT_FALSE(Shows("$100"));
    WalkTo(station.canisterCorner.Center() + Vec3{-1.5f, 0, -1.3f});
    WalkTo(station.canisterCorner.Center() + Vec3::left * 0.6f);
    Face(station.canisterRack);
    RunFrames(2);
    EXPECT_TRUE(Shows("$100"));
    Shot("canister-store");

    // The $300 pays for two and leaves $100, so the third is refused because of the limit and not
    // for want of money.
    for (int money : {200, 100}) {
        Tap("BuyCanister");
        // The notice must still be up after 2.7 seconds and gone within half a second more.
        RunFor(2.7f);
        EXPECT_TRUE(Shows("+1 Fuel Canister\n-$100"));
        EXPECT_EQ(StoredMoney(), money);
        WaitForTextToGo("+1 Fuel Canister", 0.5f);
    }
    Tap("BuyCanister");
    WaitForText("You can't carry more than 2 fuel canisters!", 1);
    Tap("Ok");
    Singleplayer::Instance()->SetWantedLevel(1);
    RunFor(0.2f);
    EXPECT_FALSE(FindWidget("BuyCanister"));
    Singleplayer::Instance()->ClearWantedLevel(false, false);

    EnterVehicle(PlaceVehicle(101, Approach()));
    Vehicle().SetFuel(0);
    for (const char* pedal : {"Gas", "Brake"}) Hold(pedal, 1);
    EXPECT_TRUE(Near(Vehicle().position(), Approach().position, 0.1f));
    TapKey(Key::Q);
    Tap("Fuel canister");
    WaitForText("Vehicle fueled!", 1);
    // One canister adds 15 units to a tank that stood at 0.
    EXPECT_NEAR(Vehicle().GetFuel(), 15, 0.1f);
    DriveTo(Pumps(), 20);
}

}  // namespace
}  // namespace corvadine
