#include "content/vehicles/car_design.h"
#include "platform/base/lists.h"
#include "play/vehicles/proving_ground.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

/// Getting in on foot, as a player walks up to a door.
class Doors : public ProvingGround {
protected:
    static constexpr Vec3 parking = start + Vec3{0, 0, 40};

    /// Beside a seat, in metres out from the body's side.
    static Vec3 BesideSeat(const VehicleInfo& car, float bodyHalfWidth, int seat, float out) {
        const float side = seat % 2 == 1 ? 1 : -1;
        const float along = car.seats[seat]->transform().LocalPosition().z;
        return car.transform().PointToWorld({side * (bodyHalfWidth + out), 0, along}).WithY(start.y);
    }

    /// Presses F, and returns the vehicle that he then sits in.
    const VehicleInfo* PressF() {
        TapKey(Key::F);
        (void)RunUntil([] { return Controller().IsInVehicle(); }, 1);
        return Controller().currentVehicle;
    }
};

TEST_F(Doors, EveryCarOffersItsSeatFromAStepOutsideEachDoorAndAgainOnceHeIsOut) {
    constexpr float stepOutside = 1.6f, atTheDoor = 0.9f;
    Open();
    for (const content::CarDesign& design : content::CarDesigns()) {
        SCOPED_TRACE(design.name);
        VehicleInfo& car = PlaceVehicle(design.modelId, {parking});
        const float halfWidth = design.body.width / 2;
        for (int seat = 0; seat < Count(car.seats); ++seat) {
            SCOPED_TRACE(seat);
            PlacePlayer({BesideSeat(car, halfWidth, seat, 6)});
            WalkTo(BesideSeat(car, halfWidth, seat, stepOutside), 0.1f);
            RunFrames(2);
            EXPECT_TRUE(FindWidget("EnterVehicle")) << "a step outside the door";
            WalkTo(BesideSeat(car, halfWidth, seat, atTheDoor), 0.1f);
            ASSERT_EQ(PressF(), &car);
            LeaveVehicle();
            EXPECT_TRUE(FindWidget("EnterVehicle")) << "where he got out";
        }
        PlacePlayer({parking + Vec3{-30, 0, 0}});
        car.object().SetActive(false);
    }
}

TEST_F(Doors, InARowOfParkedCarsTheCarWhoseDoorHeIsAtIsTheOneOffered) {
    constexpr int cruiser = 107;
    constexpr float spacing = 3.4f, halfWidth = 0.96f;
    Open();
    std::vector<VehicleInfo*> row;
    for (float x : {-spacing, 0.f, spacing}) row.push_back(&PlaceVehicle(cruiser, {parking + Vec3{x, 0, 0}}));

    // Down the gap from the front, past the passenger doors of the first car to the driver's door of the middle one.
    PlacePlayer({parking + Vec3{-spacing / 2, 0, 8}, plan::south});
    WalkTo(parking + Vec3{-spacing / 2, 0, 0}, 0.2f);
    WalkTo(BesideSeat(*row[1], halfWidth, 0, 0.5f), 0.1f);
    EXPECT_EQ(PressF(), row[1]);
    LeaveVehicle();

    // Then back across the gap, to the first car's rear door.
    WalkTo(BesideSeat(*row[0], halfWidth, 3, 0.5f), 0.1f);
    EXPECT_EQ(PressF(), row[0]);
}

TEST_F(Doors, TheOfferOfASeatGoesWithACarThatIsTakenOffTheStreet) {
    constexpr int cruiser = 107;
    Open();
    VehicleInfo& car = PlaceVehicle(cruiser, {parking});
    PlacePlayer({BesideSeat(car, 0.96f, 0, 6)});
    WalkTo(BesideSeat(car, 0.96f, 0, 0.9f), 0.1f);
    RunFrames(2);
    ASSERT_TRUE(FindWidget("EnterVehicle"));

    // As a robbery takes the idle patrol cars off the streets, however near he stands.
    VehicleStreamer& streamer = *VehicleStreamer::Instance();
    const auto entry =
        std::ranges::find(streamer.spawnedVehicles, &car, [](const auto& data) { return data.vehicleInfo.get(); });
    streamer.ForceUnstream({static_cast<int>(entry - streamer.spawnedVehicles.begin())});
    RunFrames(2);
    EXPECT_FALSE(FindWidget("EnterVehicle"));
    EXPECT_EQ(PressF(), nullptr);
}

}  // namespace
}  // namespace corvadine
