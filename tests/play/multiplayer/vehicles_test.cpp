/*
 * Checks how vehicles are shared between clients: a peer's driving as seen here, the player's own
 * driving as told to others, seats, resets and fuel. Vehicles are known by their slot in the plan;
 * SlotOf finds it, Beside gives a place at a door, and Shown waits until the client really has the
 * car. Some tests let scripted peers drive through the server, while others pass a handmade
 * message straight to the client with Hear. The client's record of seats and authority is what
 * most of the waits look at, since a change arrives some frames after its cause.
 */
#include "content/plan/island.h"
#include "core/profile/player_data.h"
#include "hud/status/stats_ui.h"
#include "net/sync/mp_character_identity.h"
#include "platform/ui/image.h"
#include "player/weapons/player_weapons.h"
#include "support/play_online.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/police_siren.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

using Flag = VehiclePositionInfo::Flag;
using UpdateType = NetMsg_VehicleUpdate::Type;

class SharedVehicles : public PlayOnline {
protected:
    /// The server numbers its vehicles as the plan lists them.
    static int SlotOf(int modelId) {
        const auto& parked = plan::ParkedVehicles();
        // The model must be in the plan. If it is parked more than once, the first one counts.
        return static_cast<int>(std::ranges::find(parked, modelId, &plan::ParkedVehicle::modelId) - parked.begin());
    }
    // Negative is the left side, where the driver gets in; a positive value leads to the
    // passenger's door.
    static plan::Spot Beside(int slot, float right = -1.7f) {
        const plan::Spot spot = plan::ParkedVehicles()[slot].spot;
        return {spot.Offset(right, 0, 0), spot.yaw};
    }

    VehicleInfo& Shown(int slot) {
        // Looked up again at each try, because the record may not exist yet when the wait begins.
        const auto record = [slot] { return Client().vehiclesList.Vehicle(slot); };
        WaitUntil("the vehicle", [&] { return record() && record()->spawnedCar->object().IsActive(); }, 5);
        RunFor(0.5f);
        return *record()->spawnedCar;
    }

    // Serialises the entry and gives it to the client's own handler, so a test can say what it
    // likes without the server having a part in it.
    void Hear(UpdateType type, VehicleUpdateInfo entry) {
        Client().OnData(NetMsg_VehicleUpdate{type, {entry}}.CustomSerialize());
    }
};

// The parameter tells whether the legacy sync setting is switched before driving starts, and the
// same expectations hold for both.
class RemoteDriving : public SharedVehicles, public ::testing::WithParamInterface<bool> {};

TEST_P(RemoteDriving, APoliceCarMovesSmoothlyWithItsSteeringLightsAndSiren) {
    const int slot = SlotOf(107);
    JoinAs("Bob", Cop, plan::Spot{Beside(slot).Offset(-3, 0, 9), plan::north});
    if (GetParam()) PlayerData::Instance()->ToggleBoolSetting(PlayerData::LegacySync);
    VehicleInfo& car = Shown(slot);
    Peer& ann = Meet("Ann", Cop, Beside(slot));
    Peer& cat = Meet("Cat", Cop, Beside(slot, 1.7f));
    ann.Enter(slot);
    cat.Enter(slot, 1);
    // Both signs are needed: the engine shows that the driver is in, the record that the passenger
    // is. Vehicles count from 1 there, so it is the slot plus 1.
    WaitUntil("the engine", [&] { return car.EngineStarted() && RecordOf(cat).inVehicle == slot + 1; }, 2);
    ann.Siren(2);
    WaitUntil("the siren", [&] { return car.policeSiren->IsStarted(); }, 2);
    EXPECT_EQ(car.policeSiren->GetSirenType(), PoliceSiren::SirenType::yelp);
    WaitUntil("both to be inside", [&] { return !AvatarOf(ann).IsLive() && !AvatarOf(cat).IsLive(); }, 2);
    WaitUntil("their name tags", [] { return FindWidget("Ann") && FindWidget("Cat"); }, 3);
    // The car faces him, so its driver sits on his right.
    EXPECT_GT(FindWidget("Ann")->rect().ScreenPosition().x, FindWidget("Cat")->rect().ScreenPosition().x);
    Shot("remote-police-car");

    constexpr float speed = 5;
    const Vec3 goal = ann.spot.Offset(0, 0, 18);
    ann.DriveTo(goal, speed, Flag::SteeringRight | Flag::Braking);
    // At 5 m/s the 18 m take 3.6 s. After 1.2 s the car is some 6 m along, which leaves room to
    // measure 90 frames on the move.
    RunFor(1.2f);
    EXPECT_GT(car.carController->CurrentSteerAngle(), 10);
    EXPECT_TRUE(car.lights[0]->IsActive());
    for (int frame = 0; frame < 90; ++frame) {
        const Vec3 before = car.position();
        RunFrames();
        // The way covered along the road in one frame, divided by the length of that frame. With
        // 35% leeway it must stay between 3.25 and 6.75 m/s, so a single jump or halt fails.
        ASSERT_NEAR(Dot(car.position() - before, ann.spot.Forward()) / Time::Delta(), speed, 0.35f * speed) << frame;
    }
    // The shown car trails the driver's own position. 2.5 m is half a second at this speed.
    EXPECT_LT(Distance(car.position(), ann.spot.position), 2.5f);

    RunFor(4);
    EXPECT_TRUE(Near(car.position(), goal, 0.5f));
    // The passenger goes first: engine and siren hang on the driver, so they must outlast her and
    // stop when he leaves the wheel.
    cat.Exit();
    RunFor(0.5f);
    EXPECT_TRUE(car.EngineStarted() && car.policeSiren->IsStarted()) << "only a passenger has left";
    ann.Exit();
    WaitUntil("silence", [&] { return !car.EngineStarted() && !car.policeSiren->IsStarted(); }, 2);
}

INSTANTIATE_TEST_SUITE_P(LegacySync, RemoteDriving, ::testing::Bool());

TEST_F(SharedVehicles, ADriverSharesHisSirenAndWhereHeLeavesTheCar) {
    const int slot = SlotOf(107);
    JoinAs("Bob", Robber, Beside(slot));
    Peer& ann = Meet("Ann", Cop, Beside(slot, -8));
    VehicleInfo& car = Shown(slot);
    EnterVehicle(car);
    // Authority reads 1 once this client drives the car. The fuel message below would mean little
    // before the first fuel has come.
    WaitUntil("authority and fuel", [&] { return car.NetworkRecord()->Authority() == 1 && car.GetFuel() > 0; }, 2);

    // Fuel travels in tenths, so 555 is 55.5 in the car. The bar is 0.66 wide for each unit, here
    // 36.63.
    Hear(UpdateType::Fuel, {.vehicleId = slot, .fuel = 555});
    EXPECT_FLOAT_EQ(car.GetFuel(), 55.5f);
    EXPECT_NEAR(StatsUI::Instance()->carFuelValImage->rect().Size().x, 55.5f * 0.66f, 0.01f);

    TapKey(Key::G);
    for (const char* button : {"START", "YELP", "LIGHTS", "HORN", "STOP"}) {
        Tap(button);
        RunFor(0.4f);
    }
    std::vector<int> codes;
    for (const auto& update : ann.Received<NetMsg_VehicleUpdate>()) {
        if (update.updateType == UpdateType::Siren) codes.push_back(update.updateInfo.front().siren);
    }
    // One code for each button in the order tapped, as the peer hears them; 0 is the stop.
    EXPECT_EQ(codes, (std::vector{1, 2, 5, 7, 0}));
    TapKey(Key::G);

    DriveTo(Beside(slot, 0).Offset(0, 0, 14), 25);
    LeaveVehicle();
    WaitUntil("the server to take the car back", [&] { return car.NetworkRecord()->Authority() == 0; }, 8);
    // She joins after the drive, so her position for the car comes from what the server kept and
    // not from updates along the way.
    const Peer& latecomer = Meet("Cat", Cop, Beside(slot, -9));
    EXPECT_TRUE(Near(latecomer.vehicles.at(slot).currentPosition.value().position, car.position(), 0.2f));
}

TEST_F(SharedVehicles, APassengerFliesAlongWithoutControls) {
    const int slot = SlotOf(VehicleModelInfo::helicopterId);
    JoinAs("Bob", Cop, Beside(slot));
    VehicleInfo& helicopter = Shown(slot);
    Peer& ann = Meet("Ann", Cop, Beside(slot, 2));
    ann.Enter(slot);
    // The pilot has to be in first. That leaves seat 1 for the player, who would otherwise have
    // the controls.
    WaitUntil("the rotor", [&] { return helicopter.EngineStarted(); }, 2);
    EnterVehicle(helicopter);
    EXPECT_EQ(Controller().currentVehicleSeat, 1);
    EXPECT_FALSE(FindWidget("Ascend"));

    const Vec3 goal = ann.spot.Offset(0, 30, 10);
    ann.DriveTo(goal, 7);
    RunFor(6);
    EXPECT_TRUE(Near(helicopter.position(), goal, 0.5f));
    EXPECT_LT(Distance(Here(), goal), 2);
    // Riding along must not claim the helicopter: authority stays 0 though he moves with it.
    EXPECT_EQ(helicopter.NetworkRecord()->Authority(), 0);
}

TEST_F(SharedVehicles, AResetTakesTheCarFromItsDriverAndSeatsThatItLacksAreIgnored) {
    const int slot = SlotOf(105);
    JoinAs("Bob", Robber, Beside(slot));
    VehicleInfo& car = Shown(slot);
    const MPVehicleInfo& record = *car.NetworkRecord();

    // This car has two seats, numbered 0 and 1, so seat 4 must change nothing.
    Hear(UpdateType::Enter, {.playerId = 5, .vehicleId = slot, .seat = 4});
    EXPECT_EQ(record.seats, (std::vector{0, 0}));
    Hear(UpdateType::SeatCheck, {.vehicleId = slot, .seats = {0, 5, 6, 7}});
    Hear(UpdateType::FullState, {.vehicleId = slot, .authority = 1, .seats = {3, 0}});
    // Of the four seats in the check just the first two are taken, giving 0 and 5. The full state
    // then puts 3 at the wheel, while its 0 doesn't clear the passenger.
    EXPECT_EQ(record.seats, (std::vector{3, 5}));

    const Vec3 parked = car.position(), elsewhere = Beside(slot, 0).Offset(0, 0, 30);
    const auto hearOfIt = [&](std::uint8_t actions) {
        NetMsg_IdentitiesPosUpdate message;
        message.vehiclesPositions = {{.forVehicle = slot, .position = elsewhere, .actions = actions, .timestamp = 600}};
        Client().OnData(message.CustomSerialize());
        RunFor(0.1f);
    };
    // This client holds the authority, so a plain position from outside is ignored. The same
    // message with the reset flag moves the car and takes the authority away.
    hearOfIt(0);
    EXPECT_TRUE(Near(car.position(), parked, 0.1f)) << "the driver's own word counts";
    hearOfIt(Flag::Reset);
    EXPECT_EQ(record.Authority(), 0);
    EXPECT_TRUE(Near(Shown(slot).position(), elsewhere, 0.1f));
}

// He waits at the door of a pickup that two others sit in, and the driver gets out: the driver's seat is his.
TEST_F(SharedVehicles, ASeatThatIsLeftWhileHeWaitsAtTheDoorIsOfferedToHim) {
    const int slot = SlotOf(106);
    JoinAs("Bob", Robber, Beside(slot, -6));
    Peer& ann = Meet("Ann", Robber, Beside(slot, -8));
    Peer& cat = Meet("Cat", Robber, Beside(slot, -9));
    VehicleInfo& pickup = Shown(slot);
    ann.Enter(slot, 0);
    cat.Enter(slot, 1);
    // A reference, so later looks at it see the seats as messages change them.
    const std::vector<int>& seats = pickup.NetworkRecord()->seats;
    WaitUntil("both seats taken", [&] { return std::ranges::none_of(seats, [](int one) { return one == 0; }); }, 3);

    // From here until the key is pressed he doesn't move, so the button has to appear because the
    // seat came free and not because he stepped up again.
    WalkTo(Beside(slot).position, 0.2f);
    RunFor(0.5f);
    EXPECT_FALSE(FindWidget("EnterVehicle")) << "with both seats taken";
    ann.Exit();
    WaitUntil("the driver's seat", [&] { return seats[0] == 0; }, 3);
    RunFrames(3);
    EXPECT_TRUE(FindWidget("EnterVehicle")) << "once the driver is out";
    TapKey(Key::F);
    EXPECT_TRUE(RunUntil([] { return Controller().IsInVehicle(); }, 1));
    EXPECT_EQ(Controller().currentVehicleSeat, 0);
}

TEST_F(SharedVehicles, TheServerBillsForFuelAndSellsCanisters) {
    const int slot = SlotOf(101);
    const plan::FuelStationPlace& station = plan::FuelStations()[0];
    JoinAs("Bob", Robber, Beside(slot), [](MPPlayerStats& stats) { stats.robberMoney = 1000; });
    EnterVehicle(Shown(slot));
    const Vec3 pumps = station.position.WithY(plan::groundLevel);
    MoveVehicle({pumps + Vec3::back * 13});
    DriveTo(pumps, 20, 2.5f);
    Halt();
    WaitForText("You need to pay $");
    Tap("Pay");
    RunFor(1);
    const int money = MyStats().robberMoney;
    // The price depends on the fuel used, so the test asks just that something was paid and that
    // the server stored the same sum.
    EXPECT_LT(money, 1000);
    EXPECT_EQ(StoredStats().robberMoney, money);
    EXPECT_GT(Vehicle().GetFuel(), 99);

    LeaveVehicle();
    PlacePlayer(plan::SiteOf(plan::SiteId::GasStation1).Hall());
    RunFor(1.5f);
    PlacePlayer({station.canisterCorner.area.CenterAt(plan::groundLevel) + Vec3::left * 0.6f, plan::east});
    Tap("BuyCanister");
    WaitForText("+1 Fuel Canister", 2);
    EXPECT_EQ(MyStats().robberMoney, money - 100);

    server.KillGame();
    Tap("BuyCanister");
    // Nine seconds in, the purchase is still pending. The button returns within three more, and
    // the canister count stays at the one he paid for.
    RunFor(9);
    EXPECT_TRUE(Shows("..."));
    WaitUntil("the store to give up", [] { return FindWidget("BuyCanister"); }, 3);
    EXPECT_EQ(PlayerData::Instance()->playerWeapons->HaveFuel(), 1);
}

}  // namespace
}  // namespace corvadine
