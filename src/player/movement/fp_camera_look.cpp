/*
 * Turns look input into a yaw of the whole body and a pitch of the head, and adds the walking bob
 * to the camera. Update looks around while the player has control, or jitters the head while he is
 * tasered without it; the bob is shown either way. StepUpdate advances the gait and leaves two
 * offsets for Update to blend. SetRecoil leaves a kick for the next Look to use up.
 */
#include "player/movement/fp_camera_look.h"

#include "core/game_manager.h"
#include "core/profile/player_data.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/capsule_mover.h"
#include "platform/scene/clock.h"
#include "player/controls/fp_input.h"
#include "player/movement/fp_controller.h"
#include "player/movement/fp_foot_steps.h"
#include "player/weapons/shooting_controller.h"

namespace corvadine {
namespace {

/// The look sensitivity at a setting of 100.
constexpr float fullLookSensitivity = 3.3f;
constexpr float scopedRecoilFactor = 1.5f;

constexpr float eyesBelowCrownMetres = 0.25f;
constexpr float eyeEasingPerFrame = 0.45f;
/// Keeps the camera above the sea.
constexpr float lowestHeadHeight = -0.82f;

constexpr float jitterSeconds = 0.1f;
constexpr float jitterDegrees = 0.5f;

constexpr float cyclesPerFootstep = 0.5f;
constexpr float silentWalkingSpeed = 1;

}  // namespace

void FP_CameraLook::Validate(Wiring& wiring) const {
    wiring.Require(PlayerHead, "PlayerHead");
    wiring.Require(headBob.MainCamera, "headBob.MainCamera");
}

void FP_CameraLook::OnCreate() {
    headBob.MainCamera->SetTag(Tag::MainCamera);
    // ShowBob adds its offsets to this resting place, so they do not pile up.
    originalLocalPos = headBob.MainCamera->transform().LocalPosition();
    playerInput = object().Get<FP_Input>();
    playerController = object().Get<FP_Controller>();
    footSteps = object().Get<FP_FootSteps>();
    shooting = object().Get<ShootingController>();
    capsule = object().Get<CapsuleMover>();
    audioSource = object().Add<AudioSource>();
}

void FP_CameraLook::OnEnable() {
    // Starts the gait from here, so that a move made while disabled is not taken for walking.
    gait.Reset(position());
}

void FP_CameraLook::Start() {
    const int setting = PlayerData::Instance()->GetFPLookSensitivitySetting();
    // A setting of 50 gives 1.65.
    LookSensitivity = static_cast<float>(setting) / 100 * fullLookSensitivity;
}

void FP_CameraLook::SetRecoil(Vec2 recoil) {
    recoilInput = shooting->ScopeActive() ? recoil * scopedRecoilFactor : recoil;
}

void FP_CameraLook::Update() {
    if (playerController->canControl) {
        KeepEyeHeight();
        Look();
    } else if (taseredEffect) {
        Jitter();
    }
    ShowBob();
}

Vec2 FP_CameraLook::LookInput() const {
    if (playerInput->UseMobileInput) return playerInput->LookInput() + playerInput->ShotInput();
    // The factor cancels the division by 10 in Look.
    return Vec2{Input::Axis(InputAxis::MouseX), Input::Axis(InputAxis::MouseY)} * 10;
}

float FP_CameraLook::Sensitivity() const {
    if (shooting->ScopeActive()) return ScopeSensitivity;
    return playerInput->Shoot() ? ShootSensitivity : LookSensitivity;
}

void FP_CameraLook::Look() {
    // The kick enters the target for one frame only; the easing of lookAt carries it on into the
    // next ones.
    lookAt = Lerp(lookAt, LookInput() + std::exchange(recoilInput, {}), Smooth * Time::Delta());
    const Vec2 degrees = lookAt * Sensitivity() / 10;
    transform().Rotate({0, degrees.x, 0});
    rotationY = Clamp(rotationY + degrees.y, minimumY, maximumY);
    // Written whole from the clamped sum, which also clears the yaw and roll that Jitter leaves on
    // the head.
    PlayerHead->transform().SetLocalEulerAngles({-rotationY, 0, 0});
}

void FP_CameraLook::KeepEyeHeight() {
    Transform& head = PlayerHead->transform();
    // A capsule 2 metres high with its centre at 1 puts the eyes at 1.75.
    const Vec3 eyes = Vec3::up * (capsule->Center().y + capsule->Height() / 2 - eyesBelowCrownMetres);
    head.SetLocalPosition(Lerp(head.LocalPosition(), eyes, eyeEasingPerFrame));
    if (head.Position().y < lowestHeadHeight && !GameManager::Instance()->PlayerInInterior()) {
        head.SetPosition(head.Position().WithY(lowestHeadHeight));
    }
}

void FP_CameraLook::Jitter() {
    if (Time::Now() - lastJitter <= jitterSeconds) return;
    lastJitter = Time::Now();
    // The sign follows the frame number: 0.3 on an even frame gives a yaw of -0.3 and a roll of
    // 0.3.
    const float twitch = Random("aim").Range(0.f, jitterDegrees) * (Time::FrameNumber() % 2 == 0 ? -1.f : 1.f);
    Transform& head = PlayerHead->transform();
    head.SetLocalEulerAngles({head.LocalEulerAngles().x, twitch, -twitch});
}

void FP_CameraLook::StepUpdate() {
    gait.Step(headBob, position(), Time::step);
    earlierBob = std::exchange(latestBob, gait.CameraOffset(headBob));
    TimeFootsteps();
}

void FP_CameraLook::ShowBob() {
    // At a share of 0.25 the camera is a quarter of the way from the earlier offset to the latest,
    // which smooths frames that fall between steps.
    const float share = Clock::Current().StepFraction();
    headBob.MainCamera->transform().SetLocalPose(
        originalLocalPos + Lerp(earlierBob.position, latestBob.position, share),
        Lerp(earlierBob.rotation, latestBob.rotation, share));
}

void FP_CameraLook::TimeFootsteps() {
    // Updated before the early return, so that it holds the previous step's state even in the air.
    const bool wasGrounded = std::exchange(prevGrounded, playerController->IsGrounded());
    if (!playerController->IsGrounded() || gait.Cycle() <= nextStepTime) return;

    // Two footsteps to a cycle: after one at 3.2, the next is due past 3.7. Slow walking uses up
    // its turn in silence.
    nextStepTime = gait.Cycle() + cyclesPerFootstep;
    if (!wasGrounded) {
        footSteps->ResetFootstepSounds(*audioSource);
    } else if (gait.GroundSpeed() > silentWalkingSpeed) {
        footSteps->PlayFootstepSounds(*audioSource);
    }
}

}  // namespace corvadine
