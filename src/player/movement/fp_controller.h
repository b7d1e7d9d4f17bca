#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class CapsuleMover;
class CharacterInfo;
class Door;
class FP_FootSteps;
class FP_Input;
class PlayerPosition;
struct CastHit;

/// Walks, runs, crouches, jumps and falls with the player's body.
class FP_Controller final : public Component {
public:
    Ref<PlayerPosition> playerPosition;
    bool canControl = true;

    // Metres and seconds.
    float gravity = 20;
    float walkSpeed = 6;
    float runSpeed = 11;
    float crouchSpeed = 2;
    float jumpForce = 8;
    float crouchHeight = 1;

    bool airControl = true;
    bool canCrouch = true;
    bool canJump = true;
    bool canRun = true;

    bool IsGrounded() const { return grounded; }
    bool IsCrouching() const;
    bool IsRunning() const { return run; }
    /// Going left or backwards does not count.
    bool IsMoving() const { return IsLive() && (run || inputX > 0 || inputZ > 0); }
    /// How far the stick is pushed, 0..1.
    float GetSpeed() const { return std::max(std::abs(inputX), std::abs(inputZ)); }
    /// The tag of what he last touched.
    std::string_view SurfaceTag() const { return surfaceTag; }

    /// After a teleport: the fall so far no longer counts.
    void ForgetFall();

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void StepUpdate() override;

    void ReadKeyboard();
    void ReadTouchControls();
    void ReportMovementType();
    void PlayJumpSound();
    void UpdateCrouch();
    bool CanStand() const;
    Routine ChangeStance(bool down);

    bool IsHeld() const;
    Vec3 WantedVelocity() const;
    void Walk();
    Vec3 StraightAtOpeningDoor(Vec3 motion);
    void Touch(const CastHit& contact);
    void MeasureFall();
    void Land();

    Ref<CapsuleMover> controller;
    Ref<CharacterInfo> characterInfo;
    Ref<FP_Input> playerInput;
    Ref<FP_FootSteps> footSteps;
    Ref<AudioSource> JumpLandSource;

    float inputX = 0;
    float inputZ = 0;
    bool crouch = false;
    bool jump = false;
    bool run = false;

    Vec3 moveDirection;
    float speed = 0;
    bool grounded = false;
    /// He has stood on something, and so may steer in the air.
    bool playerControl = false;
    /// The jump button has been let go on the ground since the last jump.
    bool jumpArmed = true;
    bool jumpSoundPlayed = false;
    bool landingSoundDue = false;
    Vec3 contactPoint;
    std::string_view surfaceTag;
    /// A door that he walked into in the last step while it was opening, and the way its leaf faced him.
    Ref<Door> openingDoor;
    Vec3 openingDoorFacing;

    bool isCrouching = false;
    float defaultHeight = 0;
    float minCrouchHeight = 0;
    RoutineHandle stanceChange;

    std::optional<float> lastFallHeight;
    float fallDistance = 0;
};

}  // namespace corvadine
