/*
 * Switches the player between walking, riding, being stunned, being dead and being switched off
 * altogether, by turning canvases, cameras, components and the head's physics on and off together.
 * Most changes go through TogglePlayerControllable, which gives or takes control; the taser wraps
 * it with a change of weapon and a screen effect, and death adds the fall of the head. The
 * canvases are looked up by their type, and the car's canvas gives way to the helicopter's while
 * he sits in one.
 */
#include "player/player_controller.h"

#include "core/game_controller.h"
#include "core/profile/player_data.h"
#include "hud/status/stats_ui.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_dispatcher.h"
#include "player/character/character_info.h"
#include "player/controls/control_info.h"
#include "player/movement/fp_camera_look.h"
#include "player/movement/fp_controller.h"
#include "player/player_position.h"
#include "player/weapons/weaps_manager.h"
#include "world/vehicles/car_camera_look.h"
#include "world/vehicles/car_input.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

constexpr int lateStartFrames = 10;
/// Degrees. A narrower view has less to draw.
constexpr float modestFieldOfView = 50;

}  // namespace

void PlayerController::Validate(Wiring& wiring) const {
    wiring.Require(playerPosition, "playerPosition");
    // The canvases are indexed by CanvasType with no further check, so their number and order must
    // match that enum.
    wiring.RequireCount(canvases, canvasCount, "canvases");
    wiring.Require(Player, "Player");
    wiring.Require(PlayerCamera, "PlayerCamera");
    wiring.Require(UICamera, "UICamera");
    wiring.Require(SkyCamera, "SkyCamera");
    wiring.Require(playerCharacterInfo, "playerCharacterInfo");
    wiring.Require(fp_Controller, "fp_Controller");
    wiring.Require(fP_CameraLook, "fP_CameraLook");
    wiring.Require(weapsManager, "weapsManager");
    wiring.Require(headBody, "headBody");
    wiring.RequireCount(headColliders, 3, "headColliders");
    wiring.Require(CarCamera, "CarCamera");
    wiring.Require(car_Input, "car_Input");
    wiring.Require(heli_Input, "heli_Input");
    wiring.Require(enterCarButton, "enterCarButton");
    wiring.Require(fpDoorHandle, "fpDoorHandle");
    wiring.Require(carDoorHandle, "carDoorHandle");
    wiring.Require(enterCarDriveIcon, "enterCarDriveIcon");
    wiring.Require(enterCarPassengerIcon, "enterCarPassengerIcon");
    wiring.Require(openDoorSprite, "openDoorSprite");
    wiring.Require(closeDoorSprite, "closeDoorSprite");
}

void PlayerController::Start() {
    fp_Controller->playerPosition = playerPosition;
    playerPosition->UpdatePosition(false);
    Run(LateStart());
}

Routine PlayerController::LateStart() {
    // The remaining set-up waits ten frames, so until then the objects in toUnparent still hang
    // under their parents and the cameras keep the field of view they came with.
    for (int frame = 0; frame < lateStartFrames; ++frame) co_await NextFrame();
    for (Object* detached : toUnparent) detached->SetParent(nullptr);

    const PlayerData& profile = *PlayerData::Instance();
    if (!profile.GetBoolSetting(PlayerData::HighGraphics)) {
        for (Camera* camera : {PlayerCamera.get(), CarCamera->Camera->Get<Camera>(), SkyCamera.get(), UICamera.get()}) {
            camera->fieldOfView = modestFieldOfView;
        }
    }
    ScaleControls(*canvases[Index(CanvasType::FirstPerson)], profile.GetControlsResolution(PlayerData::OnFootControls));
    ScaleControls(*canvases[Index(CanvasType::CarView)], profile.GetControlsResolution(PlayerData::CarControls));
}

// The vehicle is looked up at each call, so the helicopter's canvas is reached through CarView
// only while he is aboard. ShowCanvas and HideCanvas go through here; CanvasActive and
// CanvasTransform take the type literally.
Canvas& PlayerController::CanvasFor(CanvasType type) const {
    const VehicleInfo* vehicle = playerCharacterInfo->inVehicle;
    const bool flying = vehicle && vehicle->helicopter();
    return *canvases[Index(type == CanvasType::CarView && flying ? CanvasType::HelicopterView : type)];
}

void PlayerController::ShowCanvas(CanvasType type) {
    CanvasFor(type).SetEnabled(true);
}

void PlayerController::HideCanvas(CanvasType type) {
    CanvasFor(type).SetEnabled(false);
}

void PlayerController::HideAllCanvases() {
    for (Canvas* canvas : canvases) canvas->SetEnabled(false);
}

bool PlayerController::CanvasActive(CanvasType type) const {
    return canvases[Index(type)]->IsEnabled();
}

Object& PlayerController::CanvasTransform(CanvasType type) const {
    return canvases[Index(type)]->object();
}

// Switches the objects, not the enabled flags of their canvases, so a hidden canvas stays hidden.
// All three objects end up active, whatever they were before.
void PlayerController::ResetInputs() {
    for (const CanvasType type : {CanvasType::FirstPerson, CanvasType::CarView, CanvasType::HelicopterView}) {
        CanvasTransform(type).SetActive(false);
        CanvasTransform(type).SetActive(true);
    }
}

void PlayerController::EnablePlayerView() {
    ShowCanvas(CanvasType::FirstPerson);
    Player->SetActive(true);
    MountUiCamera(PlayerCamera->object());
    playerState = PlayerState::OnFoot;
    StatsUI::Instance()->ShowStats();
}

void PlayerController::DisablePlayerView() {
    HideCanvas(CanvasType::FirstPerson);
    Player->SetActive(false);
}

void PlayerController::MountUiCamera(Object& view) {
    UICamera->object().SetParent(&view);
    // Must follow the change of parent, because the pose is relative to it: the camera then sits
    // exactly on the view it was given.
    UICamera->transform().SetLocalPose({}, {});
}

// Taking control away hides the views for walking and driving; hideWeapon also empties his hands,
// and applyDeath lets the head fall unless he is in a vehicle. Giving it back ignores both of
// these flags.
void PlayerController::TogglePlayerControllable(bool control, bool hideWeapon, bool applyDeath) {
    // Without control the walker's physics steps go on: its input is zeroed but gravity still
    // acts, so one who is caught in the air falls and lands.
    fp_Controller->canControl = car_Input->canControl = CarCamera->canControl = control;
    GameController::Instance()->uiEventSystem->SetEnabled(control);

    if (control) {
        // Undoes DropHead, which may have switched these off and handed the head over to physics.
        fP_CameraLook->SetEnabled(true);
        fp_Controller->SetEnabled(true);
        ToggleHeadColliders(false);
        ShowCanvas(IsInVehicle() ? CanvasType::CarView : CanvasType::FirstPerson);
        // The body may have been switched off with its view; EnablePlayerView then brings back the
        // body, the interface camera and the stats as well.
        if (!IsInVehicle() && !Player->IsActiveSelf()) EnablePlayerView();
        return;
    }

    HideCanvas(CanvasType::FirstPerson);
    HideCanvas(CanvasType::CarView);
    ExitedDoorArea();
    if (hideWeapon) {
        HideCanvas(CanvasType::WeapsMenu);
        weapsManager->SelectWeapon(WeaponIndex::bareHands, !applyDeath || IsInVehicle(), true);
    }
    if (applyDeath && !IsInVehicle()) DropHead();
}

void PlayerController::DropHead() {
    constexpr float weakestPush = 90, strongestPush = 180;
    // The direction is normalized, so the strength comes from this range alone and not from where
    // in the circle the random point fell.
    fP_CameraLook->SetEnabled(false);
    // Switching the controller off also releases a toggled crouch button, through its OnDisable.
    fp_Controller->SetEnabled(false);
    ToggleHeadColliders(true);
    const Vec2 direction = Normalized(Random("bodies").InUnitCircle());
    headBody->AddImpulse(Vec3{direction.x, direction.y, 0} * Random("bodies").Range(weakestPush, strongestPush));
}

void PlayerController::ToggleHeadColliders(bool val) {
    for (Collider* collider : headColliders) collider->SetEnabled(val);
    headBody->useGravity = val;
    // A kinematic body ignores impulses, so DropHead calls this before it pushes the head.
    headBody->SetKinematic(!val);
    // On the living it goes with the body, which is drawn smoothly already.
    headBody->SetInterpolated(val);
}

void PlayerController::TurnPlayerOffCompletely() {
    playerPosition->UpdatePosition(false);
    // Comes before the state is set to OnFoot and before the views are switched off.
    if (IsInVehicle()) RemoveFromVehicle(false);
    playerState = PlayerState::OnFoot;
    ToggleHeadColliders(false);
    ResetInputs();
    DisablePlayerView();
    // A body that is switched off never hears that it has left a vehicle's side.
    HideEnterVehicleButton();
    DisableVehicleView();
    StatsUI::Instance()->HideStats();
}

// A duration of 0 sets no timer, and the effect then lasts until something calls for its end.
void PlayerController::StartTaserOnPlayer(float seconds) {
    if (!playerCharacterInfo->IsAlive()) return;
    // Bare hands here mean that no weapon is being remembered. A second shock during the first
    // finds the slot filled and leaves it alone; otherwise it would store the bare hands he has
    // now, and his own weapon would be lost.
    if (lastWeapon == WeaponIndex::bareHands) {
        if (const WeaponInfo* weapon = weapsManager->CurrentWeapon()) lastWeapon = weapon->weapIndex;
        weapsManager->SelectWeapon(WeaponIndex::bareHands, IsInVehicle(), false);
    }
    // The weapon has been put away above, and he is not dead, so both other flags are false. The
    // look component therefore stays enabled and can show the effect set next.
    TogglePlayerControllable(false, false, false);
    fP_CameraLook->SetTaseredEffect(true);
    StatsUI::Instance()->ShowElectricScreen();
    if (seconds != 0) Run(StopTaserAfter(seconds));
}

Routine PlayerController::StopTaserAfter(float seconds) {
    co_await Seconds(seconds);
    StopTaserOnPlayer();
}

void PlayerController::StopTaserOnPlayer() {
    // If he has died in the meantime, a timer that runs out gives him neither weapon nor control.
    if (!playerCharacterInfo->IsAlive()) return;
    // Must come before SafeTaserStop, which forgets the remembered weapon.
    if (lastWeapon != WeaponIndex::bareHands) weapsManager->SelectWeapon(lastWeapon, IsInVehicle(), false);
    ResetInputs();
    TogglePlayerControllable(true, false, false);
    SafeTaserStop();
}

// Clears the traces of the shock without touching the controls or the weapon in his hands, and
// does no harm when repeated.
void PlayerController::SafeTaserStop() {
    lastWeapon = WeaponIndex::bareHands;
    fP_CameraLook->SetTaseredEffect(false);
    StatsUI::Instance()->HideElectricScreen();
}

}  // namespace corvadine
