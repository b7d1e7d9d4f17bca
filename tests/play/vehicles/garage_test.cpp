/*
 * Checks what becomes of cars that the player leaves behind, in a garage or on the street. A car
 * parked in a garage is written as text to the key-value store, and is made again from that text
 * when the player comes back or the game restarts. The tests drive a car in and compare it before
 * and after, write the text themselves to see what is accepted, and let the player die to see the
 * streets reset.
 */
#include "content/plan/island.h"
#include "platform/base/lists.h"
#include "platform/base/text.h"
#include "support/play.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/garage_storage.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

class Garages : public Play {
protected:
    static Vec3 Floor() { return plan::Garages()[1].building.CenterAt(plan::groundLevel); }
    static plan::Spot Drive() { return {Floor() + Vec3::back * 14}; }

    static std::vector<Ref<VehicleInfo>> Vehicles(const std::function<bool(const VehicleInfo&)>& wanted) {
        std::vector<Ref<VehicleInfo>> found;
        for (const auto& entry : VehicleStreamer::Instance()->spawnedVehicles) {
            if (wanted(*entry.vehicleInfo)) found.push_back(entry.vehicleInfo);
        }
        return found;
    }
    // Index 1 here belongs with the key garage1, so what the tests store under that key turns up
    // in this building.
    static auto InTheGarage() {
        return Vehicles([](const VehicleInfo& car) { return plan::Garages()[1].building.Contains(car.position()); });
    }
    static auto Traffic() {
        return Vehicles([](const VehicleInfo& car) { return car.trafficVehicle; });
    }
};

TEST_F(Garages, KeepAStolenCarWhileThePlayerIsAwayAndAfterARestart) {
    StartAs(Cop, Drive());
    // It is given its third paint, which a model of two would take as its first.
    const auto isFairGame = [](const VehicleInfo& car) { return car.trafficVehicle && Count(car.car_Colors) > 2; };
    WaitUntil("traffic", [&] { return !Vehicles(isFairGame).empty(); });
    VehicleInfo& car = *Vehicles(isFairGame).front();
    car.carAI->DisableCarAI();
    car.object().SetActive(false);
    car.transform().SetPose(Drive().Offset(1.6f, 0, 0), {});
    car.object().SetActive(true);
    car.SetColor(2);
    EnterVehicle(car);
    Shot("garage-shut");

    // He stops 10 m short of the middle, because the door has to be opened before he can drive in.
    DriveTo(Floor() + Vec3{1.6f, 0, -10}, 10, 1.2f);
    Halt();
    UseDoor();
    RunFor(0.5f);
    DriveTo(Floor() + Vec3{1.6f, 0, 0}, 10, 0.8f);
    Halt();
    // The same six seconds pass twice: with the driver aboard nothing may be stored, and once he
    // has got out the car must be.
    RunFor(6);
    EXPECT_FALSE(KeyValueStore::HasKey("garage1")) << "the engine still runs";
    Shot("garage-parked");
    LeaveVehicle();
    RunFor(6);
    const StoredVehicle parked = StoredVehicle::Of(car);
    const std::string text = KeyValueStore::GetText("garage1");
    // A car takes seven fields (model, x, y, z, yaw, paint, fuel), each followed by a comma, so
    // splitting gives an empty eighth part.
    EXPECT_EQ(Split(text, ",").size(), 8) << text;
    EXPECT_TRUE(text.ends_with(','));

    // A minute far away and a return must leave one car, neither lost nor doubled, both in the
    // world and in the store.
    PlacePlayer(plan::RobberSpawns()[1]);
    RunFor(60);
    PlacePlayer(Drive());
    RunFor(12);
    EXPECT_EQ(InTheGarage().size(), 1);
    EXPECT_EQ(ReadGarages().size(), 1);

    Quit();
    StartAs(Cop, Drive());
    RunFor(6);
    ASSERT_EQ(InTheGarage().size(), 1);
    const StoredVehicle found = StoredVehicle::Of(*InTheGarage().front());
    EXPECT_TRUE(InTheGarage().front()->object().IsActive());
    EXPECT_EQ(found.modelId, parked.modelId);
    EXPECT_TRUE(Near(found.position, parked.position, 0.05f));
    EXPECT_EQ(found.color, 2);
    EXPECT_NEAR(found.fuel, parked.fuel, 1e-3f);
}

TEST_F(Garages, StoreSevenDigitsAndSkipOnlyTheCarsThatCannotBeRead) {
    StoreGarage(2, {{104, {152.5f, 0.00001f, -340.75f}, 90, 2, 37.333333f}});
    EXPECT_EQ(KeyValueStore::GetText("garage2"), "104,152.5,1E-05,-340.75,90,2,37.33333,");
    ASSERT_EQ(ReadGarages().size(), 1) << "the two garages before it have never stored anything";

    const std::string place = fmt::format("{},{},{}", Floor().x, Floor().y, Floor().z);
    // Five records, of which only the fourth can be used: 999 is no known model, the second has
    // NaN for its yaw, the third has a word for its model, and the last breaks off after the yaw.
    // A bad record must not take its neighbours with it.
    KeyValueStore::SetText(
        "garage1", fmt::format("999,{0},0,0,50,101,{0},NaN,0,50,car,{0},0,0,50,102,{0},0,77,500,101,{0},0", place));
    StartAs(Robber);
    ASSERT_EQ(InTheGarage().size(), 1);
    const VehicleInfo& car = *InTheGarage().front();
    EXPECT_EQ(car.modelId, 102);
    // Paint 77 falls back to 0 and a fuel of 500 is cut to 100, so numbers out of range are mended
    // and the car is kept.
    EXPECT_EQ(car.currentColor, 0);
    EXPECT_EQ(car.GetFuel(), 100);
}

TEST_F(Garages, ADeathClearsTheStreetsAndPutsAParkedCarBack) {
    StartAs(Robber);
    const plan::Spot kerb = plan::ParkedVehicles().front().spot;
    VehicleInfo& car =
        *Vehicles([&](const VehicleInfo& each) { return Distance(each.position(), kerb.position) < 1; }).at(0);
    EnterVehicle(car);
    Shot("parked-car");
    DriveTo(kerb.Offset(0, 0, 30));
    LeaveVehicle();
    // Nearly empty, so that the 30 or more found after the death shows that the car was refuelled
    // as well as moved back.
    car.SetFuel(3);
    WaitUntil("traffic", [] { return Traffic().size() > 5; });

    Me().GiveDamage(1000, nullptr, true);
    WaitUntil("empty streets", [] { return Traffic().empty(); });
    // The manager's own count has to follow the cars as they are removed and as they return, so it
    // is compared with the streets both times.
    EXPECT_EQ(TrafficManager::Instance()->activeVehicles, 0);
    WaitForControl();
    EXPECT_TRUE(Near(car.position(), kerb.position, 0.05f));
    EXPECT_GE(car.GetFuel(), 30);
    WaitUntil("new traffic", [] { return Traffic().size() > 5; });
    EXPECT_EQ(TrafficManager::Instance()->activeVehicles, Count(Traffic()));
}

}  // namespace
}  // namespace corvadine
