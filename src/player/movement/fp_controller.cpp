#include "player/movement/fp_controller.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/mode.h"
#include "jobs/framework/door.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/capsule_mover.h"
#include "platform/scene/time.h"
#include "player/character/character_info.h"
#include "player/controls/fp_input.h"
#include "player/movement/fp_foot_steps.h"
#include "player/player_position.h"
#include "player/weapons/shooting_controller.h"

namespace corvadine {
namespace {

constexpr float diagonalFactor = 0.7071f;
/// The share of his speed with which he is pressed to the ground, so that he does not hop down slopes.
constexpr float antiBumpFactor = 0.75f;
constexpr float joggingInput = 0.5f;

constexpr float stanceChangeRate = 15;
constexpr float headRoomMetres = 0.5f;

/// Below this he has fallen out of the world, and is held until the water has done its work.
constexpr float abyssHeight = -20;
constexpr float audibleLandingMetres = 2;
constexpr float fallSampleMetres = 1;
constexpr float harmlessFallMetres = 10;

float FallDamage(float metres) {
    return std::min(Square(metres) / 5, 200.f);
}

}  // namespace

void FP_Controller::OnCreate() {
    controller = object().Get<CapsuleMover>();
    characterInfo = object().Get<CharacterInfo>();
    playerInput = object().Get<FP_Input>();
    footSteps = object().Get<FP_FootSteps>();
    JumpLandSource = object().Add<AudioSource>();

    defaultHeight = controller->Height();
    minCrouchHeight = std::max(crouchHeight, 2 * controller->Radius());
    speed = walkSpeed;
}

void FP_Controller::OnDisable() {
    if (FP_Button* button = playerInput->mobileInputs.crouchButton) button->untoggle();
    // Getting into a car cuts a change of stance short; this makes him stand up fully when he is back.
    isCrouching = controller->Height() != defaultHeight;
}

bool FP_Controller::IsCrouching() const {
    return crouch || controller->Height() == crouchHeight;
}

void FP_Controller::Update() {
    if (!canControl) return;
    playerInput->UseMobileInput ? ReadTouchControls() : ReadKeyboard();
    if (InMultiplayer()) ReportMovementType();
    PlayJumpSound();
    if (SqrDistance(position(), contactPoint) > Square(audibleLandingMetres)) landingSoundDue = true;
    if (grounded) UpdateCrouch();

    ShootingController& shooting = *ShootingController::Instance();
    if ((run || jump || !grounded) && shooting.ScopeActive()) shooting.HideSniperScope();
}

void FP_Controller::ReadKeyboard() {
    inputX = Input::Axis(InputAxis::Horizontal);
    inputZ = Input::Axis(InputAxis::Vertical);
    crouch = Input::IsHeld(Key::Control);
    run = Input::IsHeld(Key::Shift);
    jump = Input::IsHeld(Key::Space);
}

void FP_Controller::ReadTouchControls() {
    // A stick that is let go reads on while its knob glides back.
    const FP_Joystick* joystick = playerInput->mobileInputs.moveJoystick;
    const Vec2 stick = joystick && joystick->IsPressed() ? playerInput->MoveInput().XZ() : Vec2{};
    const bool runHeld = playerInput->Run();
    inputX = stick.x;
    // The run button is a full push of the stick, forwards unless it is pulled back.
    inputZ = runHeld && canRun && !IsCrouching() ? Sign(stick.y) : stick.y;
    crouch = playerInput->Crouch();
    run = runHeld && inputZ >= 0;
    jump = playerInput->Jump();
}

void FP_Controller::ReportMovementType() {
    MovementType movement = MovementType::idle;
    if (run && !isCrouching) {
        movement = MovementType::running;
    } else if (GetSpeed() > joggingInput && !isCrouching) {
        movement = MovementType::jogging;
    } else if (GetSpeed() > 0) {
        movement = MovementType::walking;
    }
    if (movement != characterInfo->CurrentMovement()) characterInfo->ChangeMovement(movement);
}

void FP_Controller::PlayJumpSound() {
    if (jumpSoundPlayed || !jump || !jumpArmed || IsCrouching()) return;
    FP_FootSteps::Play(*JumpLandSource, footSteps->jumpSound);
    jumpSoundPlayed = true;
    if (InMultiplayer()) characterInfo->TriggerJump();
}

void FP_Controller::UpdateCrouch() {
    const bool wanted = crouch && canCrouch;
    if (wanted == isCrouching) return;
    isCrouching = wanted;
    stanceChange.Stop();
    if (wanted || CanStand()) stanceChange = Run(ChangeStance(wanted));
}

bool FP_Controller::CanStand() const {
    return !CastSphere(controller->WorldBounds().Center(), controller->Radius(), Vec3::up,
                       controller->Height() / 2 + headRoomMetres, defaultCastLayers & ~MaskOf(Layer::CameraObstacle),
                       Triggers::Ignore);
}

/// His feet stay where they are.
Routine FP_Controller::ChangeStance(bool down) {
    constexpr float closeEnoughMetres = 0.02f;
    const float wantedHeight = down ? minCrouchHeight : defaultHeight;
    const auto resize = [this](float height) {
        controller->SetHeight(height);
        controller->SetCenter(Vec3::down * (defaultHeight - height) / 2);
    };
    while (std::abs(controller->Height() - wantedHeight) > closeEnoughMetres) {
        resize(Lerp(controller->Height(), wantedHeight, stanceChangeRate * Time::Delta()));
        co_await NextFrame();
    }
    resize(wantedHeight);
}

void FP_Controller::StepUpdate() {
    if (!canControl) inputX = inputZ = 0;
    if (IsHeld()) return;

    if (grounded) {
        Walk();
    } else if (airControl && playerControl) {
        moveDirection = WantedVelocity().WithY(moveDirection.y);
    }
    moveDirection.y -= gravity * Time::step;

    const CapsuleMover::Outcome outcome = controller->Move(StraightAtOpeningDoor(moveDirection * Time::step));
    for (const CastHit& contact : outcome.contacts) Touch(contact);
    grounded = outcome.below;
    grounded ? Land() : MeasureFall();
}

bool FP_Controller::IsHeld() const {
    return playerPosition->IsFrozen() ||
           (playerPosition->position().y < abyssHeight && !GameManager::Instance()->PlayerInInterior());
}

Vec3 FP_Controller::WantedVelocity() const {
    const float inputModifyFactor = inputX != 0 && inputZ != 0 ? diagonalFactor : 1;
    return transform().DirectionToWorld({inputX, 0, inputZ}) * inputModifyFactor * speed;
}

void FP_Controller::Walk() {
    speed = isCrouching ? crouchSpeed : run && canRun ? runSpeed : walkSpeed;
    moveDirection = WantedVelocity().WithY(-antiBumpFactor * speed);
    playerControl = true;

    if (!jump) {
        jumpArmed = true;
    } else if (canJump && jumpArmed && !IsCrouching()) {
        moveDirection.y = jumpForce;
        jumpArmed = false;
    }
}

// One who walks into a door at an angle while it opens would slide off along it, past the frame, and find himself
// facing the wall beside it once it is open. He keeps walking straight at it instead, as he does when he comes
// straight on, and takes his own way again as soon as the leaf has moved out of it.
Vec3 FP_Controller::StraightAtOpeningDoor(Vec3 motion) {
    const bool touched = openingDoor && openingDoor->IsOpening();
    openingDoor = nullptr;
    const float into = Dot(motion.WithY(0), openingDoorFacing);
    return touched && into < 0 ? openingDoorFacing * into + Vec3::up * motion.y : motion;
}

void FP_Controller::Touch(const CastHit& contact) {
    if (Door* door = contact.collider->object().GetInParents<Door>(); door && door->IsOpening()) {
        openingDoor = door;
        openingDoorFacing = Normalized(contact.normal.WithY(0));
    }
    if (!grounded && landingSoundDue) FP_FootSteps::Play(*JumpLandSource, footSteps->landSound);
    landingSoundDue = jumpSoundPlayed = false;
    contactPoint = contact.point;
    surfaceTag = contact.collider->object().Tag();
}

void FP_Controller::MeasureFall() {
    const float height = position().y;
    if (lastFallHeight) {
        if (*lastFallHeight - height <= fallSampleMetres) return;
        fallDistance += *lastFallHeight - height;
    }
    lastFallHeight = height;
}

void FP_Controller::Land() {
    if (fallDistance > harmlessFallMetres && characterInfo->IsAlive()) {
        characterInfo->GiveDamage(FallDamage(fallDistance), nullptr, true);
    }
    ForgetFall();
}

void FP_Controller::ForgetFall() {
    lastFallHeight.reset();
    fallDistance = 0;
}

}  // namespace corvadine
