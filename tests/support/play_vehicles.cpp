/*
 * Spawns vehicles, seats the player, drives by pressing the real keys and lets him out again.
 * EnterVehicle comes first, as the driving methods work on the current vehicle. DriveTo corrects
 * its keys on every frame and returns with the car still rolling, so Halt has to follow where a
 * standstill matters; LeaveVehicle calls it itself.
 */
#include <map>

#include "platform/physics/rigid_body.h"
#include "player/player_position.h"
#include "support/play.h"
#include "world/streaming/scene_streamer.h"
#include "world/vehicles/vehicle_controller.h"
#include "world/vehicles/vehicle_streamer.h"

namespace corvadine {

VehicleInfo& Play::PlaceVehicle(int modelId, plan::Spot where) {
    VehicleInfo* vehicle =
        VehicleStreamer::Instance()->SpawnVehicle(modelId, where.position, where.yaw, false, true, false);
    if (!vehicle) Abandon(fmt::format("there is no vehicle {}", modelId));
    vehicle->SetFuel(VehicleInfo::fullTank);
    return *vehicle;
}

void Play::EnterVehicle(VehicleInfo& vehicle) {
    // The place is 1.2 metres to the side of the first seat, at the vehicle's own height. He is
    // moved only if he is more than a metre from it on the ground.
    const Vec3 door = vehicle.seats[0]->transform().PointToWorld({-1.2f, 0, 0}).WithY(vehicle.position().y);
    if (Distance(Here().XZ(), door.XZ()) > 1) PlacePlayer({door, vehicle.transform().EulerAngles().y});
    Tap("EnterVehicle");
    WaitUntil("a seat", [&] { return Controller().currentVehicle == &vehicle; }, 1);
    RunFrames(2);
}

void Play::MoveVehicle(plan::Spot where) {
    RigidBody& body = Vehicle().Body();
    // Physics must not move the car while the streets around its new place are still being loaded,
    // or it could fall before there is ground.
    body.SetKinematic(true);
    body.transform().SetPose(where.position, where.Rotation());
    // Were the proxy to follow a frame later, the streamer could find the car far from the player and take it away.
    Game().playerPosition->transform().SetPosition(where.position);
    RunFor(0.6f);
    WaitUntil("the streets", [] { return SceneStreamer::Instance()->IsReady(); });
    RunFor(0.6f);
    body.SetKinematic(false);
    RunFor(0.3f);
}

void Play::DriveTo(Vec3 point, float kph, float metres) {
    constexpr float toleranceDegrees = 3;
    /// It lets go of the wheel this many seconds before the turn would be done.
    constexpr float foresight = 0.2f;

    std::map<Key, bool> held;
    const auto hold = [&](Key key, bool down) {
        // Only a change is passed on, so a key that stays down is pressed once. A key not seen
        // before counts as up.
        if (std::exchange(held[key], down) != down) down ? PressKey(key) : ReleaseKey(key);
    };
    const auto remaining = [point] { return Distance(Vehicle().position().XZ(), point.XZ()); };
    // Twice the ideal time and ten seconds more: 100 metres at 36 kph, which is 10 metres per
    // second, allow 30 seconds.
    const float deadline = Time::Now() + 10 + 2 * remaining() / (kph / VehicleController::kphPerMetrePerSecond);

    while (remaining() > metres) {
        if (Time::Now() > deadline)
            Abandon(fmt::format("stuck at {} on the drive to {}", testing::PrintToString(Here()),
                                testing::PrintToString(point)));
        // With 10 degrees to go and the car turning at 40 per second, 10 - 0.2 * 40 leaves 2,
        // which is within the tolerance, so the wheel is let go.
        const float turn = DeltaAngle(Vehicle().transform().EulerAngles().y, YawOf(point - Vehicle().position())) -
                           foresight * Degrees(Vehicle().Body().AngularVelocity().y);
        hold(Key::A, turn < -toleranceDegrees);
        hold(Key::D, turn > toleranceDegrees);
        hold(Key::W, Kph() < kph);
        // Between the two limits it coasts: asked for 50, it accelerates below 50 and brakes above
        // 58.
        hold(Key::S, Kph() > kph + 8);
        RunFrames();
    }
    for (Key key : {Key::A, Key::D, Key::W, Key::S}) hold(key, false);
}

// Held any longer, the brake would reverse the car, so the handbrake does the rest.
void Play::Halt() {
    constexpr float walkingKph = 8;
    if (Vehicle().helicopter()) return;
    // The speed is negative in reverse, so a car rolling backwards skips the brake and is stopped
    // by the handbrake alone.
    if (Kph() > walkingKph) {
        PressKey(Key::S);
        WaitUntil("the brakes", [] { return Kph() < walkingKph; }, 8);
        ReleaseKey(Key::S);
    }
    PressKey(Key::Space);
    WaitUntil("a standstill", [] { return std::abs(Kph()) < 0.3f; }, 8);
    ReleaseKey(Key::Space);
}

void Play::LeaveVehicle() {
    Halt();
    Tap("ExitVehicle");
    WaitUntil("the way out", [] { return !Controller().IsInVehicle(); }, 1);
    RunFrames(5);
}

float Play::Kph() {
    return Dot(Vehicle().Body().Velocity(), Vehicle().transform().Forward()) * VehicleController::kphPerMetrePerSecond;
}

}  // namespace corvadine
