#include "world/vehicles/car_camera_look.h"

#include "core/layers.h"
#include "core/profile/player_data.h"
#include "platform/physics/casts.h"
#include "platform/physics/rigid_body.h"
#include "player/camera/camera_follow_target.h"
#include "player/controls/fp_button.h"
#include "player/controls/fp_lookpad.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/vehicle_input.h"

namespace corvadine {
namespace {

constexpr LayerMask obstacleLayers =
    ~MaskOf(Layer::PlayerPosition, Layer::VehiclePushCollider, Layer::WheelCollider, Layer::VehicleColliderFC);

/// The speed at which it has pulled right back, on the squared scale, and the share of the way that it goes in a step.
constexpr float fullPullBackSpeed = 2000;
constexpr float pullBackShare = 0.1f;
/// From this squared velocity on, the vehicle has a direction of travel.
constexpr float travellingSqrSpeed = 10;
constexpr float maxPitchDegrees = 30;
/// World heights.
constexpr float lowestCamera = -0.5f;
constexpr float highestCamera = 200;

}  // namespace

void CAR_CameraLook::SetFocus(VehicleInfo& focus, float distance, float distanceMax, float cameraHeight) {
    vehicle = focus;
    input = focus.helicopter() ? heli_Input : car_Input;
    const Transform& anchor = focus.cameraFocus->transform();
    transform().SetPose(anchor.Position(), anchor.Rotation());
    _rot = anchor.EulerAngles();

    const PlayerData& settings = *PlayerData::Instance();
    maxDistance = distance;
    maxDistanceMax = distanceMax;
    height = cameraHeight;
    if (!settings.GetBoolSetting(PlayerData::HighGraphics)) {
        maxDistance *= focus.helicopter() ? 1.07f : 1.15f;
        maxDistanceMax += 1.75f;
        height *= 1.1f;
    }
    desiredDistance = currentMaxDistance = maxDistance;

    const int percent =
        focus.helicopter() ? settings.GetHeliLookSensitivitySetting() : settings.GetCarLookSensitivitySetting();
    maxLookSpeed = def_maxLookSpeed * static_cast<float>(percent) / 100;
}

void CAR_CameraLook::UpdateCamera() {
    if (!vehicle) return;
    cameraWait = MoveTowards(cameraWait, 0, Time::step);
    PullBackWithSpeed();
    ChooseDirection();

    const float share = cameraSpeed * Time::step;
    transform().SetRotation(Lerp(transform().Rotation(), Quat::Euler(_rot), share));
    Transform& view = Camera->transform();
    view.SetRotation(Lerp(view.Rotation(), Quat::LookRotation(position() - view.Position()), share));

    KeepClearOfWalls();
    PlaceCamera();
    cameraFollow->LookAtTarget(input->canControl ? Time::step : Time::step / 2);
}

void CAR_CameraLook::Validate(Wiring& wiring) const {
    wiring.Require(Camera, "Camera");
    wiring.Require(cameraFollow, "cameraFollow");
    wiring.Require(car_Input, "car_Input");
    wiring.Require(heli_Input, "heli_Input");
}

void CAR_CameraLook::OnEnable() {
    rotDir = -1;
    justEnabled = true;
}

void CAR_CameraLook::LateUpdate() {
    if (vehicle) transform().SetPosition(vehicle->cameraFocus->position());
}

void CAR_CameraLook::PullBackWithSpeed() {
    const float speed = vehicle->GetSpeed();
    const float wanted = Lerp(maxDistance, maxDistanceMax, speed / fullPullBackSpeed);
    currentMaxDistance = speed > 1 ? Lerp(currentMaxDistance, wanted, pullBackShare) : maxDistance;
}

void CAR_CameraLook::ChooseDirection() {
    const Vec3 nose = vehicle->cameraFocus->transform().Forward();
    Vec3 velocity = vehicle->Body().Velocity();
    if (vehicle->helicopter()) velocity.y = 0;
    const bool travelling = SqrLength(velocity) > travellingSqrSpeed;
    const bool lookingBack = canControl && input->backCameraButton && input->backCameraButton->IsPressed();

    if (justEnabled) LookAlong(nose);
    if (travelling && cameraWait == 0 && !lookingBack) LookAlong(velocity);
    if (!canControl) return;

    const Vec2 drag = input->cameraLookpad ? input->cameraLookpad->LookInput() : Vec2{};
    if (lookingBack) {
        if (travelling || !rotDirLocked) LookAlong(travelling ? -velocity : nose * rotDir);
        rotDirLocked = true;
    } else if (drag != Vec2{}) {
        TurnByHand(drag);
    } else if (std::exchange(rotDirLocked, false)) {
        rotDir = -rotDir;
    }
}

void CAR_CameraLook::TurnByHand(Vec2 drag) {
    // A slight upward pitch that was taken from the velocity reads as nearly 360.
    if (_rot.x > maxPitchDegrees + 1) _rot.x = 0;
    const Vec2 turn = drag * maxLookSpeed * Time::Delta();
    _rot.y += 2 * turn.x;
    _rot.x = Clamp(_rot.x - turn.y, -maxPitchDegrees, maxPitchDegrees);
    cameraWait = maxCameraWait;
    cameraSpeed = maxLookSpeed;
}

void CAR_CameraLook::LookAlong(Vec3 direction) {
    _rot = Quat::LookRotation(direction).EulerAngles();
    cameraSpeed = maxReturnSpeed;
}

void CAR_CameraLook::KeepClearOfWalls() {
    const Vec3 place = transform().PointToWorld({0, Camera->transform().LocalPosition().y, -currentMaxDistance});
    const auto hit = CastLine(position(), place, obstacleLayers, Triggers::Ignore);
    const bool blocked = hit && &hit->object() != &vehicle->object();
    desiredDistance = blocked ? Clamp(hit->distance, minDistance, currentMaxDistance) : currentMaxDistance;
}

void CAR_CameraLook::PlaceCamera() {
    Vec3 place = transform().PointToWorld(Normalized(Vec3{0, height, -desiredDistance}) * desiredDistance);
    place.y = Clamp(place.y, lowestCamera, highestCamera);

    Transform& view = Camera->transform();
    if (std::exchange(justEnabled, false) || view.Position().y < lowestCamera) {
        view.SetPose(place, Quat::LookRotation(position() - place));
    } else {
        view.SetPosition(Lerp(view.Position(), place, maxReturnSpeed * Time::step));
    }
}

}  // namespace corvadine
