/*
 * Covers the police car's siren and the way patrol cars answer a crime. The siren tests work the
 * menu by its buttons and read the result from the siren's sound source and first lamp, then see
 * that lights, sound and menu go when the driver does. The last test sets out patrol cars at
 * measured distances and counts how many are called.
 */
#include "content/plan/island.h"
#include "content/vehicles/vehicle_sounds.h"
#include "core/singleplayer.h"
#include "platform/audio/audio_source.h"
#include "platform/render/lens_flare.h"
#include "support/play.h"
#include "world/sky/flickering_light.h"
#include "world/traffic/car_ai.h"
#include "world/traffic/traffic_manager.h"
#include "world/vehicles/police_siren.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

class Siren : public Play {
protected:
    void Choose(std::string_view button) {
        RunFor(0.35f);
        Tap(button);
    }

    // The lamp has to be seen dark and then bright, each within a second. One that is off or
    // steadily lit fails the first half, and one that stays dark fails the second.
    bool Flashes() {
        const LensFlare& lamp = *Vehicle().policeSiren->lights[0]->object().Get<LensFlare>();
        return RunUntil([&] { return lamp.IsLive() && lamp.color.r < 0.1f; }, 1) &&
               RunUntil([&] { return lamp.color.r > 0.9f; }, 1);
    }
};

TEST_F(Siren, IsWorkedFromItsMenuAndDiesAwayWhenTheDriverGetsOut) {
    StartAs(Cop);
    EmptyTheStreets();
    SetHour(22);
    const plan::Spot kerb = plan::ParkedVehicles().front().spot;
    VehicleInfo& car = PlaceVehicle(107, {kerb.Offset(-3.6f, 0, -8), kerb.yaw});
    EnterVehicle(car);
    EXPECT_TRUE(car.beams->IsActive());
    const AudioSource& sound = *car.policeSiren->audioSource;

    TapKey(Key::G);
    Choose("START");
    EXPECT_TRUE(Shows("STOP"));
    EXPECT_TRUE(sound.IsPlaying() && sound.clip == content::WailSound());
    EXPECT_TRUE(Flashes());
    Shot("siren-at-night");

    Choose("YELP");
    EXPECT_TRUE(sound.IsPlaying() && sound.clip == content::YelpSound());
    // The lights can run without the sound. The second tap below brings the sound back, which the
    // fade after he gets out depends on.
    Choose("LIGHTS");
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(Flashes());
    Choose("LIGHTS");

    LeaveVehicle();
    EXPECT_FALSE(car.policeSiren->lights[0]->IsLive());
    EXPECT_FALSE(car.beams->IsActive());
    // Lights and beams go out at once, while the sound is still playing at a falling volume.
    EXPECT_TRUE(sound.IsPlaying() && sound.volume < 1);
    // Started again in the middle of that fade, the siren must be at full volume a second later.
    car.policeSiren->StartSiren();
    RunFor(1);
    EXPECT_TRUE(sound.IsPlaying() && sound.volume == 1) << "a fade that was under way must not silence it";
    car.policeSiren->StopSiren(true);
    RunFor(0.6f);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(Siren, ItsMenuGoesWithTheCarWhenTheDriverGetsOutOrDies) {
    StartAs(Cop);
    EmptyTheStreets();
    const plan::Spot kerb = plan::ParkedVehicles().front().spot;
    VehicleInfo& car = PlaceVehicle(107, {kerb.Offset(-3.6f, 0, -8), kerb.yaw});
    // The same car serves both passes. He gets out in the first, which leaves it at the kerb for
    // him to board again and die in.
    for (const bool dies : {false, true}) {
        EnterVehicle(car);
        TapKey(Key::G);
        EXPECT_TRUE(CanTap("HORN")) << dies;
        if (dies) {
            Me().GiveDamage(1000, nullptr, false);
            WaitForRespawn();
        } else {
            LeaveVehicle();
        }
        EXPECT_FALSE(FindWidget("HORN")) << dies;
    }
}

TEST_F(Play, APettyCrimeCallsEveryPatrolCarNearbyButOnlyOneFromAfar) {
    const plan::Spot kerb = plan::ParkedVehicles().front().spot;
    StartAs(Robber, plan::Spot{kerb.Offset(3, plan::kerbHeight, 0)});
    EmptyTheStreets();
    // Two cars are far off and two are near. The alarm must call both near ones and just one of
    // the far ones, which makes 3 of the 4.
    for (float metres : {150.f, 120.f, 50.f, 40.f}) {
        const plan::Spot lane{kerb.Offset(-3.6f, 0, metres), kerb.yaw};
        PlaceVehicle(107, lane).carAI->MakeTrafficCar(
            TrafficManager::Instance()->FindNearestRoadCheckpoint(lane.position));
    }
    VehicleStreamer& streamer = *VehicleStreamer::Instance();
    Singleplayer::Instance()->SetWantedLevel(1);

    EXPECT_EQ(streamer.AlertCopCars(Game().Player, Here(), true), 3);
    EXPECT_EQ(streamer.AlertCopCars(Game().Player, kerb.Offset(0, 0, 120), false), 0)
        << "too soon after the last alarm";
    // The second alarm came too soon and called nobody, so the number on duty is still that of the
    // first.
    EXPECT_EQ(streamer.CopsOnDuty(), 3);
}

}  // namespace
}  // namespace corvadine
