#include <gmock/gmock.h>

#include <map>

#include "content/plan/island.h"
#include "content/plan/places.h"
#include "core/layers.h"
#include "platform/base/lists.h"
#include "platform/physics/casts.h"
#include "platform/render/renderer.h"
#include "support/play.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

/// The cars near the player are whole, drawn and solid, from the first frame in which he could see or touch them.
class ParkedCars : public Play {
protected:
    static constexpr float withinReach = 30;
    static constexpr int cruiser = 107;
    /// Two downtown streets that run east and west, a block apart.
    static constexpr float streetZ = 200, nextStreetZ = 285;

    static VehicleStreamer& Streamer() { return *VehicleStreamer::Instance(); }

    static bool Drawn(const VehicleInfo& car) { return car.car_Color_Parts[0]->IsLive(); }
    /// Whether a person who walks into the middle of its body is stopped there.
    static bool Solid(const VehicleInfo& car) {
        constexpr float waistHigh = 0.8f, probeRadius = 0.3f;
        return !OverlapSphere(car.position() + Vec3::up * waistHigh, probeRadius, MaskOf(Layer::VehicleColliderFC),
                              Triggers::Ignore)
                    .empty();
    }

    /// From the first frame without the loading screen, counts the frames in which a car within reach of him is not
    /// drawn, or is drawn and lets him walk into it.
    void WatchTheStreet() {
        beforeEachFrame.emplace_back([this] {
            if (Shows("Loading")) return;
            for (const VehicleStreamer::VehicleData& entry : Streamer().spawnedVehicles) {
                const VehicleInfo& car = *entry.vehicleInfo;
                if (Distance(car.position(), Here()) > withinReach) continue;
                ++looked;
                if (!Drawn(car))
                    ++missing[car.object().Name()];
                else if (!Solid(car))
                    ++hollow[car.object().Name()];
            }
        });
    }

    int looked = 0;
    /// Frames, by model.
    std::map<std::string, int> missing, hollow;
};

TEST_F(ParkedCars, TheCarsBesideEverySpawnPointAreThereFromHisFirstSightOfTheStreet) {
    for (int team : {Robber, Cop}) {
        SCOPED_TRACE(team == Robber ? "robber" : "cop");
        StartAs(team);
        WatchTheStreet();
        const int spawns = Count(team == Robber ? plan::RobberSpawns() : plan::CopSpawns());
        for (int spawn = 0; spawn < spawns; ++spawn) {
            Me().GiveDamage(1000, nullptr, true);
            WaitForRespawn();
            RunFor(1);
        }
        beforeEachFrame.pop_back();
        Quit();
    }
    EXPECT_GT(looked, 1000) << "the spawn points have cars parked beside them";
    EXPECT_THAT(missing, testing::IsEmpty()) << "frames in which a car beside him is not there yet";
    EXPECT_THAT(hollow, testing::IsEmpty()) << "frames in which he could walk into a car beside him";
}

// A job takes its car from a pool, where a car waits as it was when it went, and that was far from the player.
TEST_F(ParkedCars, ACarFromThePoolIsSolidFromItsFirstFrameBesideHim) {
    const auto inLane = [](float x) { return Vec3{x, plan::streetLevel, streetZ - plan::laneOffset}; };
    StartAs(Cop, plan::Spot{{20, plan::groundLevel, streetZ + 9.5f}, plan::south});
    for (bool instantSpawn : {true, false}) {
        SCOPED_TRACE(instantSpawn ? "put there at once" : "streamed in");
        const float x = instantSpawn ? 20 : 35;
        // Seen from 150 m away for a while, then left behind, out of sight in the next street.
        VehicleInfo& left = *Streamer().SpawnVehicle(cruiser, inLane(x + 150), plan::east, false, true, false);
        RunFor(2);
        PlacePlayer({{x - 250, plan::groundLevel, nextStreetZ + 9.5f}});
        WaitUntil("the car to go back to its pool", [&] {
            return std::ranges::none_of(Streamer().spawnedVehicles,
                                        [&](const auto& entry) { return entry.vehicleInfo == &left; });
        });
        PlacePlayer({{x, plan::groundLevel, streetZ + 9.5f}, plan::south});

        VehicleInfo* taken = Streamer().SpawnVehicle(cruiser, inLane(x), plan::east, true, instantSpawn, false);
        ASSERT_EQ(taken, &left) << "the same car";
        ASSERT_TRUE(RunUntil([&] { return Drawn(left); }, 2));
        EXPECT_TRUE(Solid(left)) << "in its first frame";
        RunFrames(1);
        EXPECT_TRUE(Solid(left));
    }
}

}  // namespace
}  // namespace corvadine
