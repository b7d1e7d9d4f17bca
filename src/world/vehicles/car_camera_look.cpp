#include "world/vehicles/car_camera_look.h"

#include "core/layers.h"
#include "core/profile/player_data.h"
#include "platform/physics/casts.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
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
/// How many parts of its own vehicle the view may look past on its way out from the focus.
constexpr int ownPartsLookedPast = 3;
/// Metres, past a part of its own vehicle.
constexpr float pastOwnPart = 0.01f;
/// Boards, sills and lamps stand this far out of the walls that stop the camera.
constexpr float wallDetail = 0.1f;
/// Shares of its height above the focus at which a view that is hemmed in tries for more room.
constexpr float lowerViews[] = {0.5f, 0};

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
    KeepViewClear();
}

// The obstacle test looks along a line that is lower than the camera, and the camera moves there gradually, so it
// would come to stand under an awning's cloth or behind a branch. The picture begins at the near plane, which lies
// within a sphere round its middle, on the line from the eye to the focus: the sweep of that sphere from the focus is
// kept clear, so that nothing is cut open or stands between the picture and the car.
void CAR_CameraLook::KeepViewClear() {
    const corvadine::Camera* lens = Camera->Get<corvadine::Camera>();
    Transform& view = Camera->transform();
    const Vec3 offset = view.Position() - position();
    const float distance = Length(offset);
    if (!lens || distance <= lens->nearClip) return;
    const float picture = distance - lens->nearClip;
    const float halfHeight = lens->nearClip * std::tan(Radians(lens->fieldOfView) / 2);
    const float reach = Length(Vec2{halfHeight * lens->Aspect(), halfHeight}) + wallDetail;

    const bool crowded = StartsAmongObstacles(reach);
    const auto room = [&](Vec3 direction) {
        const float swept = ClearanceAlong(direction, picture, reach);
        // A sphere does not see what it starts in, such as boughs just above the roof: along the line, the near plane
        // keeps its reach from them.
        return crowded ? std::min(swept, std::max(0.f, ClearanceAlong(direction, picture, 0) - reach)) : swept;
    };
    Vec3 direction = offset / distance;
    float clear = room(direction);
    if (clear >= picture) return;
    // Under boughs or an awning there may be more room lower down, behind the car rather than above it.
    for (float rise : lowerViews) {
        const Vec3 lower = Normalized(direction.WithY(offset.y / distance * rise));
        if (const float more = room(lower); more > clear) direction = lower, clear = more;
    }
    view.SetPosition(position() + direction * (std::min(clear, picture) + lens->nearClip));
}

float CAR_CameraLook::ClearanceAlong(Vec3 direction, float distance, float radius) const {
    float clear = 0;
    for (int part = 0; part < ownPartsLookedPast; ++part) {
        const Vec3 from = position() + direction * clear;
        const auto hit = radius > 0
                             ? CastSphere(from, radius, direction, distance - clear, obstacleLayers, Triggers::Ignore)
                             : CastRay(from, direction, distance - clear, obstacleLayers, Triggers::Ignore);
        if (!hit) return distance;
        clear += hit->distance;
        if (&hit->object() != &vehicle->object()) return clear;
        clear += pastOwnPart;
        if (clear >= distance) return distance;
    }
    return clear;
}

bool CAR_CameraLook::StartsAmongObstacles(float radius) const {
    return std::ranges::any_of(OverlapSphere(position(), radius, obstacleLayers, Triggers::Ignore),
                               [&](const Ref<Collider>& collider) { return &collider->Whole() != &vehicle->object(); });
}

}  // namespace corvadine
