/*
 * Flies the helicopter through the controls, once from take-off to landing and once out beyond the
 * reach of the radar. Board finds it among the spawned vehicles and seats the player, and from
 * then on his own position serves as the aircraft's. Keys stay down until they are released, so
 * the order of presses and releases is the flight itself.
 */
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "support/play.h"
#include "world/vehicles/heli_controller.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {
namespace {

class Helicopter : public Play {
protected:
    void Board() {
        StartAs(Cop);
        EmptyTheStreets();
        for (const auto& entry : VehicleStreamer::Instance()->spawnedVehicles) {
            if (entry.vehicleInfo->helicopter()) helicopter = entry.vehicleInfo;
        }
        EnterVehicle(*helicopter);
    }

    void ClimbTo(float height) {
        PressKey(Key::Space);
        WaitUntil("the height", [=] { return Here().y > height; }, 20);
        ReleaseKey(Key::Space);
    }

    Ref<VehicleInfo> helicopter;
};

TEST_F(Helicopter, ClimbsSteersOnlyAboveTheRoofsHoversAndLandsAgain) {
    Board();
    const HeliController& flight = *helicopter->heliController;
    // Taken before take-off, as the reference for the heading, the landing height and the place of
    // the player after he gets out.
    const Pose parked = helicopter->transform().WorldPose();
    Shot("helicopter-parked");

    PressKey(Key::Space);
    // D is held from the ground up to a height of 8, and the heading must not follow it by even
    // half a degree.
    PressKey(Key::D);
    WaitForText("Low altitude!", 3);
    WaitUntil("height", [] { return Here().y > 8; }, 5);
    EXPECT_LT(Angle(helicopter->transform().Rotation(), parked.rotation), 0.5f);
    ReleaseKey(Key::D);

    RunFor(3);
    // Lift fades as the helicopter nears its effective height. The climb is held to 7 m/s, and the
    // expected speed is that plus one step of lift less gravity, then less one step of drag.
    const float lift = flight.EngineForce() * (1 - Here().y / flight.EffectiveHeight) - 9.81f;
    EXPECT_NEAR(helicopter->Body().Velocity().y, (7 + lift * Time::step) * (1 - Time::step), 0.1f);
    EXPECT_FALSE(FindWidget("ExitVehicle"));
    ReleaseKey(Key::Space);
    RunFor(10);
    const float hover = Here().y;
    RunFor(5);
    EXPECT_NEAR(Here().y, hover, 4);

    PressKey(Key::D);
    RunFor(2);
    ReleaseKey(Key::D);
    EXPECT_NEAR(DeltaAngle(parked.rotation.EulerAngles().y, helicopter->transform().EulerAngles().y), 90, 40);
    Shot("helicopter-hovering");

    PressKey(Key::Control);
    // Being low is not enough: the exit button, absent in flight, must be there to tap as well.
    WaitUntil("the ground", [&] { return Here().y < parked.position.y + 1 && CanTap("ExitVehicle"); });
    RunFor(1);
    ReleaseKey(Key::Control);
    LeaveVehicle();
    RunFor(2);
    EXPECT_LT(Angle(helicopter->transform().Up(), Vec3::up), 2);
    EXPECT_NEAR(Here().y, parked.position.y + 0.9f, 0.2f);
}

TEST_F(Helicopter, SinksForGoodOnceItHasLeftTheRadar) {
    Board();
    ClimbTo(70);
    // This leaves 150 m to fly east before the signal fails at x = 670.
    helicopter->transform().SetPose({520, 70, 0}, Quat::Yaw(plan::east));
    PressKey(Key::W);
    WaitForText("RADAR SIGNAL FAILURE!", 15);
    EXPECT_NEAR(Here().x, 670, 2);
    EXPECT_GT(Kph(), 80);
    Shot("helicopter-radar");

    // Space stays down to the end, and still the engine force drops by 5 in a second, so the pilot
    // cannot climb out of it.
    PressKey(Key::Space);
    const float force = helicopter->heliController->EngineForce();
    RunFor(1);
    EXPECT_NEAR(helicopter->heliController->EngineForce(), force - 5, 0.2f);
    // With the second already run this makes 5.7, when the warning must still show; by 6.2 it must
    // be gone.
    RunFor(4.7f);
    EXPECT_TRUE(Shows("RADAR SIGNAL FAILURE!"));
    RunFor(0.5f);
    EXPECT_FALSE(Shows("RADAR SIGNAL FAILURE!"));
    EXPECT_TRUE(helicopter->interiorAudio->IsPlaying());
    WaitUntil("the sea", [] { return Here().y < 0; }, 20);
}

}  // namespace
}  // namespace corvadine
