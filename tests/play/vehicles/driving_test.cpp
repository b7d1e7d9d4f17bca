/*
 * Drives cars by pressing keys and letting game time pass, then compares speed, heading, position,
 * sound and lights with what a player should get. The tests open the ground first, then take a
 * car, since the readings come from the vehicle that he sits in. They share the fixture's start
 * point and its record of the worst tilt, and build walls, kerbs and people in the car's path as
 * they need them.
 */
#include "content/plan/island.h"
#include "content/vehicles/car_design.h"
#include "core/layers.h"
#include "core/profile/player_data.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/services/shell.h"
#include "play/vehicles/proving_ground.h"
#include "player/effects/sfx_autoplay.h"
#include "world/vehicles/car_audio.h"
#include "world/vehicles/car_camera_look.h"

namespace corvadine {
namespace {

// The parameter is the frame cap, so that the same limits on handling must hold at a low and at a
// higher frame rate.
class EveryCar : public ProvingGround, public ::testing::WithParamInterface<int> {};

TEST_P(EveryCar, ReachesItsTopSpeedBrakesTakesAJunctionAndMountsAKerb) {
    Open();
    Shell::SetFrameCap(GetParam());
    for (const content::CarDesign& design : content::CarDesigns()) {
        SCOPED_TRACE(design.name);
        PlacePlayer({start + Vec3::back * 800});
        TakeCar(design.modelId);
        // Cleared for each design, so that one car's tilt is not held against the next.
        worstTilt = 0;

        ReachKph(design.handling.topKph - 1);
        const Vec3 brakingPoint = Here();
        Halt();
        const float brakingMetres = Distance(Here(), brakingPoint);
        // Stopping from speed v at a steady deceleration a takes v * v / (2 * a). A topKph of 180
        // is 50 m/s, which at 8 m/s2 allows 2500 / 16, about 156 m.
        EXPECT_LT(brakingMetres, Square(design.handling.topKph / 3.6f) / (2 * 8)) << "less than 8 m/s2";
        EXPECT_NEAR(DeltaAngle(0, Heading()), 0, 3) << "it pulls to one side";

        ReachKph(45);
        const Vec3 corner = Here();
        PressKey(Key::D);
        // The key is let go short of a right angle because the car goes on turning for a moment;
        // the heading may then end between 75 and 105.
        WaitUntil("the turn", [] { return DeltaAngle(0, Heading()) > 80; }, 3);
        ReleaseKey(Key::D);
        RunFor(0.5f);
        EXPECT_LT(Here().z - corner.z, 14) << "the width of a street";
        EXPECT_NEAR(Heading(), 90, 15) << "it spins";

        const Vec3 ahead = Vehicle().transform().PointToWorld({0, 0, 45}).WithY(start.y);
        // Turned 25 degrees from the car's heading, so that the kerb is met at a slant and not by
        // both front wheels at once.
        Object& pavement = NewObject("Pavement", ahead, Quat::Yaw(Heading() + 25));
        pavement.SetLayer(Layer::Terrain);
        // Centred at road height, so half of the doubled thickness stands above the road: exactly
        // one kerb.
        pavement.Add<BoxCollider>(Vec3{48, 2 * plan::kerbHeight, 40});
        DriveTo(ahead, 50, 8);
        EXPECT_GT(Kph(), 45) << "the kerb has stopped it";
        Halt();
        RunFor(0.5f);
        EXPECT_NEAR(Vehicle().position().y, start.y + plan::kerbHeight, 0.03f);
        EXPECT_LT(worstTilt, 12);

        // Held before he gets out, while Vehicle() still means this car. The car and the pavement
        // are then cleared away, or they could stand in the next design's path.
        Object& car = Vehicle().object();
        LeaveVehicle();
        car.SetActive(false);
        Destroy(pavement);
    }
}

INSTANTIATE_TEST_SUITE_P(AtFrameCap, EveryCar, ::testing::Values(30, 60));

TEST_F(ProvingGround, ThePedalsWorkTheEngineTheLightsAndTheWayOut) {
    Open();
    TakeCar(101);
    const VehicleInfo& car = Vehicle();
    const auto brakeLights = [&] { return car.lights[0]->IsActive() && car.lights[1]->IsActive(); };
    const auto reverseLights = [&] { return car.lights[2]->IsActive() && car.lights[3]->IsActive(); };
    RunFor(1);
    const AudioSource& engineSound = *car.carAudio->Source();
    // Stops the test here if there is no sound, as the idle pitch below would be no measure for
    // the later one.
    ASSERT_TRUE(engineSound.IsPlaying());
    const float idlePitch = engineSound.pitch;

    PressKey(Key::W);
    WaitUntil("the exit button to go", [] { return !FindWidget("ExitVehicle"); }, 2);
    EXPECT_NEAR(Kph(), 9.5f, 1.2f);
    RunFor(2);
    EXPECT_GT(engineSound.pitch, 1.3f * idlePitch);
    ReleaseKey(Key::W);

    PressKey(Key::S);
    RunFor(0.3f);
    EXPECT_TRUE(brakeLights() && !reverseLights());
    EXPECT_TRUE(RunUntil([&] { return car.carController->AnySkidSoundPlaying(); }, 0.3f));
    // Kph is signed, so below zero means that the car has begun to roll backwards. The same key
    // brakes first and then reverses, which is why the lights change over.
    WaitUntil("a stop", [] { return Kph() < 0; }, 3);
    RunFor(6);
    EXPECT_TRUE(reverseLights() && !brakeLights());
    EXPECT_NEAR(Kph(), -40, 1);
    // The car still faces along +z while it backs away, so a camera at a greater z looks at its
    // front.
    EXPECT_GT(Controller().CarCamera->Camera->position().z, car.position().z)
        << "the camera follows the way that it goes";
    ReleaseKey(Key::S);

    LeaveVehicle();
    RunFor(1);
    EXPECT_FALSE(engineSound.IsPlaying());
    EXPECT_NEAR(car.transform().PointToLocal(Here()).x, -1.5f, 0.1f);
}

TEST_F(ProvingGround, AHandbrakeTurnSquealsAndLeavesSmokeAndTrailsExceptOnLowGraphics) {
    Open();
    TakeCar(105);
    const CarController& car = *Vehicle().carController;
    const ParticleSystem& smoke = *car.object().GetInChildren<ParticleSystem>();
    const auto slide = [&] {
        ReachKph(70);
        const float heading = Heading();
        PressKey(Key::A);
        PressKey(Key::Space);
        RunFor(0.9f);
        EXPECT_LT(DeltaAngle(heading, Heading()), -60);
        // The angle between where the nose points and where the car moves: near zero while it
        // grips, large while it slides sideways.
        EXPECT_GT(Angle(car.transform().Forward(), car.m_Rigidbody->Velocity()), 20) << "it does not slide";
        EXPECT_TRUE(car.AnySkidSoundPlaying());
        ReleaseKey(Key::A);
        ReleaseKey(Key::Space);
    };

    slide();
    EXPECT_GT(smoke.ParticleCount(), 10);
    // Held by Ref because the trail leaves the car once the tyres grip and is later destroyed; the
    // Ref then tests false. The checks place that between 9.5 and 10.5 seconds after it is let go.
    const Ref<TrailRenderer> trail = car.object().GetInChildren<TrailRenderer>();
    ASSERT_TRUE(trail);
    WaitUntil("grip", [&] { return !trail->object().Parent(); }, 4);
    RunFor(9.5f);
    EXPECT_TRUE(trail);
    EXPECT_FALSE(car.AnySkidSoundPlaying());
    RunFor(1);
    EXPECT_FALSE(trail);

    PlayerData::Instance()->ToggleBoolSetting(PlayerData::LowGraphics);
    slide();
    EXPECT_EQ(smoke.ParticleCount(), 0);
    EXPECT_FALSE(car.object().GetInChildren<TrailRenderer>());
}

TEST_F(ProvingGround, ACarShovesPeopleAsideUnslowedAndCrashesLoudlyIntoAnother) {
    Open();
    TakeCar(101);
    const Vec3 road = Vehicle().position();
    Object& walker = NewObject("Walker", road + Vec3{0.3f, 0.9f, 30});
    walker.SetLayer(Layer::Character);
    walker.Add<CapsuleCollider>(0.25f, 1.8f);
    walker.Add<RigidBody>(80).SetFrozen(RigidBody::FreezeRotation);
    // Parked broadside across the road, beyond the walker, so that one run meets the person first
    // and the car afterwards.
    const VehicleInfo& parked = PlaceVehicle(102, {road + Vec3::forward * 60, plan::east});
    const auto crashIsHeard = [] {
        return std::ranges::any_of(Game().carCrashSounds.Members(),
                                   [](const SFXAutoplay* crash) { return crash->audioSource->IsPlaying(); });
    };

    PressKey(Key::W);
    WaitUntil("the walker", [&] { return Here().z > road.z + 32; }, 6);
    EXPECT_GT(Kph(), 55);
    EXPECT_GT(Length(walker.Get<RigidBody>()->Velocity()), 3);
    // Checked before the parked car is reached, which shows that striking a person does not set
    // off the crash sound.
    EXPECT_FALSE(crashIsHeard());

    WaitUntil("the crash", crashIsHeard, 3);
    // The centres are still about 3 m apart when the bodies meet, hence 57 and not 60.
    EXPECT_NEAR(Here().z, road.z + 57, 1.5f);
    ReleaseKey(Key::W);
    RunFor(3);
    EXPECT_GT(parked.position().z, road.z + 62);
    EXPECT_LT(Angle(Vehicle().transform().Up(), Vec3::up), 5);
}

TEST_F(ProvingGround, AWallAtFullSpeedStopsACarWithoutThrowingItIntoTheAir) {
    Open();
    TakeCar(102);
    // The near face is 28 m ahead. At 26 degrees the car drifts 28 * tan 26, about 14 m, to the
    // side, well within the wall's half width of 24.
    NewObject("Wall", start + Vec3::forward * 30).Add<BoxCollider>(Vec3{48, 20, 4});
    for (const float heading : {0.f, 8.f, 17.f, 26.f}) {
        SCOPED_TRACE(heading);
        MoveVehicle({start, heading});
        // Sets the speed outright, 35 m/s or 126 km/h, so that no run-up is needed before the
        // wall.
        Vehicle().Body().SetVelocity(Vehicle().transform().Forward() * 35);
        // Succeeds by running out the 3 seconds without the car rising more than 0.6 m above the
        // start.
        EXPECT_FALSE(RunUntil([] { return Vehicle().position().y > start.y + 0.6f; }, 3));
        EXPECT_LT(worstTilt, 25);
    }
}

TEST_F(ProvingGround, WallsMoveTheCameraInAndTheDriverOutByAnotherDoor) {
    Open();
    TakeCar(101);
    const VehicleInfo& car = Vehicle();
    const auto wallAt = [&](Vec3 offset, Vec3 size) {
        NewObject("Wall", car.position() + offset).Add<BoxCollider>(size);
    };
    // From the focus to the camera in world axes; as the car faces +z, a negative z means that the
    // camera is behind.
    const auto view = [&] { return Controller().CarCamera->Camera->position() - car.cameraFocus->position(); };

    RunFor(1);
    EXPECT_NEAR(Length(view()), car.viewDistance, 0.1f);
    PressKey(Key::C);
    RunFor(1.5f);
    EXPECT_GT(view().z, 4) << "looking back";
    ReleaseKey(Key::C);
    TapKey(Key::C);
    wallAt({0, 0, -3.5f}, {9, 9, 1});
    RunFor(2);
    EXPECT_LT(view().z, 0);
    EXPECT_NEAR(Length(view()), 3, 0.1f);

    Vec3 place, facing;
    // Fills x from -2.1 to -1.1 beside the car, where he would step out on the left. The matching
    // wall further down closes the right side too, which leaves the roof.
    wallAt({-1.6f, 0, 0}, {1, 9, 6});
    EXPECT_EQ(car.GetExitPosition(0, place, facing), 1);
    EXPECT_EQ(car.GetExitPosition(-5, place, facing, 1), 3);
    wallAt({1.6f, 0, 0}, {1, 9, 6});
    LeaveVehicle();
    RunFor(1);
    EXPECT_GT(Here().y, car.position().y + 2) << "he stands on the roof";
}

}  // namespace
}  // namespace corvadine
