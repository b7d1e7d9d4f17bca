#pragma once

#include "platform/scene/component.h"
#include "player/movement/head_bob.h"

namespace corvadine {

class AudioSource;
class CapsuleMover;
class FP_Controller;
class FP_FootSteps;
class FP_Input;
class ShootingController;

/// Turns the body and the head with the player's drags and his weapon's recoil, and moves the camera with his gait.
class FP_CameraLook final : public Component {
public:
    Ref<Object> PlayerHead;
    HeadBob headBob;

    // Tenths of a degree for each pixel dragged.
    float LookSensitivity = 2;
    float ShootSensitivity = 1;
    float ScopeSensitivity = 0.15f;

    float minimumY = -60;
    float maximumY = 60;
    /// How quickly the view catches up with a drag, per second.
    float Smooth = 25;

    /// The pitch of his aim in degrees, positive up.
    float rotationY = 0;

    /// A drag of this many pixels, added to the next frame's.
    void SetRecoil(Vec2 recoil);
    void SetTaseredEffect(bool on) { taseredEffect = on; }

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void StepUpdate() override;

    Vec2 LookInput() const;
    float Sensitivity() const;
    void Look();
    void KeepEyeHeight();
    void Jitter();
    void ShowBob();
    void TimeFootsteps();

    Ref<FP_Input> playerInput;
    Ref<FP_Controller> playerController;
    Ref<FP_FootSteps> footSteps;
    Ref<ShootingController> shooting;
    Ref<CapsuleMover> capsule;
    Ref<AudioSource> audioSource;

    Vec2 lookAt;
    Vec2 recoilInput;
    bool taseredEffect = false;
    float lastJitter = 0;

    Vec3 originalLocalPos;
    Gait gait;
    /// The bob of the last two physics steps, between which the camera is drawn.
    Pose earlierBob;
    Pose latestBob;
    float nextStepTime = 0.5f;
    bool prevGrounded = true;
};

}  // namespace corvadine
