#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class CameraFollowTarget;
class VehicleInfo;
class VehicleInput;

/// The follow camera of cars and the helicopter. Its own object is the pivot, and is active only in the vehicle view.
/// It swings round behind the direction of travel, pulls back with speed, and keeps in front of walls.
class CAR_CameraLook final : public Component {
public:
    /// The child that carries the view.
    Ref<Object> Camera;
    Ref<CameraFollowTarget> cameraFollow;
    Ref<VehicleInput> car_Input;
    Ref<VehicleInput> heli_Input;

    /// At a sensitivity of 100.
    float def_maxLookSpeed = 3.4f;
    /// How eagerly it swings back and follows, per second.
    float maxReturnSpeed = 5;
    /// Seconds for which it stays where the player has turned it.
    float maxCameraWait = 2;
    /// Metres.
    float minDistance = 1;

    /// The look pad and the look-back button work.
    bool canControl = true;

    /// Metres behind the vehicle's focus when slow and when fast, and above it.
    void SetFocus(VehicleInfo& focus, float distance, float distanceMax, float cameraHeight);
    /// Once a step.
    void UpdateCamera();

private:
    void Validate(Wiring& wiring) const override;
    void OnEnable() override;
    void LateUpdate() override;

    void PullBackWithSpeed();
    void ChooseDirection();
    void TurnByHand(Vec2 drag);
    void LookAlong(Vec3 direction);
    void KeepClearOfWalls();
    void PlaceCamera();
    void KeepViewClear();
    /// How far a sphere of this radius may be swept from the focus this way before it meets something other than its
    /// own vehicle.
    float ClearanceAlong(Vec3 direction, float distance, float radius) const;
    bool StartsAmongObstacles(float radius) const;

    Ref<VehicleInfo> vehicle;
    /// The control set of that vehicle.
    Ref<VehicleInput> input;

    float maxLookSpeed = 0;
    float maxDistance = 0;
    float maxDistanceMax = 0;
    float height = 1.7f;

    /// The distance that the speed asks for, and what the walls leave of it.
    float currentMaxDistance = 0;
    float desiredDistance = 0;
    /// The Euler angles that the pivot turns towards, and how eagerly.
    Vec3 _rot;
    float cameraSpeed = 0;
    float cameraWait = 0;
    /// The look-back button is being held.
    bool rotDirLocked = false;
    /// Which way the look-back button turns the view of a standing vehicle next: 1 is along its nose.
    float rotDir = -1;
    bool justEnabled = false;
};

}  // namespace corvadine
