#include <set>

#include "content/plan/places.h"
#include "content/vehicles/car_design.h"
#include "play/vehicles/proving_ground.h"
#include "player/movement/fp_camera_look.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

/// A car is as solid to a person on foot as a wall, parked where the city parks it or where a job puts it.
class CarBodies : public ProvingGround {
protected:
    /// His capsule's radius, less a little for the gap that it keeps.
    static constexpr float bodyRadius = 0.35f;
    static constexpr float startMetres = 2.5f;

    /// Walks on towards the car's middle from that side for a while, and returns how far into its outline he got, in
    /// metres past the side that he came from (negative while he is still outside it).
    float WalkInto(const VehicleInfo& car, const content::CarBody& body, Vec3 side) {
        const float middle = (body.Nose() + body.Tail()) / 2;
        const Vec3 surface =
            side.x != 0 ? Vec3{side.x * body.width / 2, 0, middle} : Vec3{0, 0, side.z > 0 ? body.Nose() : body.Tail()};
        const float ground = car.position().y;
        PlacePlayer({car.transform().PointToWorld(surface + side * startMetres).WithY(ground + 1)});
        Face(car.transform().PointToWorld({0, 0, middle}).WithY(Controller().fP_CameraLook->PlayerHead->position().y));
        PressKey(Key::W);
        RunFor(2.5f);
        ReleaseKey(Key::W);
        return Dot(car.transform().PointToLocal(Here()) - surface, -side) + bodyRadius;
    }

    static VehicleInfo* ParkedAt(Vec3 spot) {
        for (const VehicleStreamer::VehicleData& entry : VehicleStreamer::Instance()->spawnedVehicles) {
            VehicleInfo& vehicle = *entry.vehicleInfo;
            if (vehicle.object().IsActive() && Distance(vehicle.position().XZ(), spot.XZ()) < 0.5f) return &vehicle;
        }
        return nullptr;
    }

    void ExpectSolidOnEachSide(const VehicleInfo& car, const content::CarBody& body) {
        for (const auto& [side, name] : {std::pair{Vec3{-1, 0, 0}, "left"},
                                         {Vec3{1, 0, 0}, "right"},
                                         {Vec3{0, 0, 1}, "front"},
                                         {Vec3{0, 0, -1}, "back"}}) {
            EXPECT_LT(WalkInto(car, body, side), 0.1f) << "walking into its " << name;
        }
    }
};

TEST_F(CarBodies, EveryModelStopsHimOnEachSideOnTheProvingGround) {
    Open();
    for (const content::CarDesign& design : content::CarDesigns()) {
        SCOPED_TRACE(design.name);
        VehicleInfo& car = PlaceVehicle(design.modelId, {start + Vec3{0, 0, 40}});
        ExpectSolidOnEachSide(car, design.body);
        car.object().SetActive(false);
    }
}

TEST_F(CarBodies, EachModelThatTheCityParksStopsHimOnEachSideWhereItIsParked) {
    StartAs(Robber);
    std::set<int> tried;
    for (const plan::ParkedVehicle& parked : plan::ParkedVehicles()) {
        const content::CarDesign* design = content::FindCarDesign(parked.modelId);
        if (!design || !tried.insert(parked.modelId).second) continue;
        SCOPED_TRACE(design->name);
        PlacePlayer({parked.spot.position + Vec3{0, 1, 0}});
        const VehicleInfo* car = ParkedAt(parked.spot.position);
        ASSERT_TRUE(car) << "parked at " << testing::PrintToString(parked.spot.position);
        ExpectSolidOnEachSide(*car, design->body);
    }
    EXPECT_GE(tried.size(), 3u);
}

}  // namespace
}  // namespace corvadine
