/*
 * Offers the player a seat in a nearby vehicle, puts him in it and takes him out again. The
 * trigger calls choose carToEnter, whose button shows the seat he would get; EnterVehicle checks
 * that offer once more and turns it into currentVehicle and currentVehicleSeat, which the
 * controls, the view and the exit then read. Getting in and stepping out both freeze the player's
 * proxy first and release it last, so that it does not follow a half-finished change. In
 * multiplayer the seat comes from the network record; otherwise he drives.
 */
#include "core/game_manager.h"
#include "core/mode.h"
#include "hud/dialogs/dialogs_ui.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_vehicle_info.h"
#include "platform/base/lists.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "world/ai/actors_manager.h"
#include "world/traffic/car_ai.h"
#include "world/vehicles/car_camera_look.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/car_input.h"
#include "world/vehicles/heli_controller.h"
#include "world/vehicles/heli_input.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

// Squared, so about 9.5 metres: at 9 metres the 81 passes, at 10 the 100 does not.
constexpr float farthestEntrySqrMetres = 90;
constexpr float secondsBetweenExitPresets = 2;

}  // namespace

void PlayerController::ShowEnterVehicleButton(Collider& vehicleTrigger) {
    Object& vehicle = vehicleTrigger.object();
    if (carToEnter == &vehicle) return;
    carToEnter = vehicle;
    OfferSeat(*vehicle.Get<VehicleInfo>());
}

void PlayerController::OfferSeat(const VehicleInfo& vehicle) {
    const int seat = GetVehicleSeat(vehicle);
    const SpritePtr& icon = seat == driverSeat ? enterCarDriveIcon : enterCarPassengerIcon;
    // This may run again and again while he stands at the vehicle, so the sprite and the button
    // are touched only when they change.
    if (enterCarButton->GetSprite() != icon) enterCarButton->SetSprite(icon);
    if (enterCarButton->IsEnabled() != (seat != noSeat)) enterCarButton->SetEnabled(seat != noSeat);
}

void PlayerController::OfferNearestVehicle(Collider& vehicleTrigger) {
    const Vec2 here = playerPosition->position().XZ();
    Object& vehicle = vehicleTrigger.object();
    const VehicleInfo& candidate = *vehicle.Get<VehicleInfo>();
    // In multiplayer others get in and out while he stands at the door.
    if (carToEnter == &vehicle) return OfferSeat(candidate);
    // Only an offer with its button showing can hold off another; a full or inactive vehicle is
    // simply replaced.
    if (carToEnter && carToEnter->IsActive() && enterCarButton->IsEnabled()) {
        if (GetVehicleSeat(candidate) == noSeat) return;
        // Heights are left out, and a tie keeps the present offer: at 2 metres against 3 it
        // compares 4 with 9 and stays.
        if (SqrDistance(here, carToEnter->position().XZ()) <= SqrDistance(here, vehicle.position().XZ())) return;
    }
    ShowEnterVehicleButton(vehicleTrigger);
}

// A vehicle that is taken off the street raises no trigger exit, so the offer of its seat is withdrawn here.
void PlayerController::Update() {
    if (enterCarButton->IsEnabled() && (!carToEnter || !carToEnter->IsActive())) HideEnterVehicleButton();
}

void PlayerController::HideEnterVehicleButton(Collider* vehicleTrigger) {
    // Leaving the trigger of one vehicle must not withdraw the offer of another that has won the
    // prompt since.
    if (vehicleTrigger && carToEnter != &vehicleTrigger->object()) return;
    enterCarButton->SetEnabled(false);
    carToEnter = nullptr;
}

int PlayerController::GetVehicleSeat(const VehicleInfo& vehicle) const {
    if (!InMultiplayer()) return driverSeat;
    const MPVehicleInfo* slot = vehicle.NetworkRecord();
    // A 0 marks a free seat and the first one is taken: seats of 7, 0, 0 give seat 1, a
    // passenger's. A vehicle without a record offers none.
    return slot ? IndexOf(slot->seats, 0) : noSeat;
}

void PlayerController::EnterVehicle() {
    if (IsInVehicle()) return;
    // The offer may have gone stale since it was made, so the vehicle must still be active and
    // near; otherwise the prompt goes too.
    if (!carToEnter || !carToEnter->IsActive() ||
        SqrDistance(playerPosition->position(), carToEnter->position()) > farthestEntrySqrMetres) {
        HideEnterVehicleButton();
        return;
    }
    PutPlayerInVehicle();
}

void PlayerController::PutPlayerInVehicle() {
    VehicleInfo& vehicle = *carToEnter->Get<VehicleInfo>();
    const int seat = GetVehicleSeat(vehicle);
    // Others may have filled the vehicle since the button appeared. Nothing has been changed yet,
    // so he simply stays on foot.
    if (seat == noSeat) return;

    currentVehicle = vehicle;
    currentVehicleSeat = seat;
    playerPosition->UpdatePosition(false);
    DisablePlayerView();
    GameManager::Instance()->OnPlayerEnterVehicle(vehicle, ThrowOutDriver(vehicle), seat);

    if (InMultiplayer()) {
        if (seat == driverSeat) vehicle.PrepareForMultiplayerDrive();
        vehicle.DisableEnterTrigger();
    } else {
        vehicle.PrepareForSingleplayerDrive(playerCharacterInfo);
    }
    TakeControls(vehicle);
    EnableVehicleView(vehicle);
    playerCharacterInfo->inVehicle = vehicle;
    playerPosition->UpdatePosition(true);
}

/// Returns whether there was one, which makes it a car jacking.
bool PlayerController::ThrowOutDriver(VehicleInfo& vehicle) {
    // An enabled carAI stands for a driver at the wheel; he reappears as a civilian at the
    // driver's exit.
    if (!InSingleplayer() || !vehicle.carAI || !vehicle.carAI->IsEnabled()) return false;
    Vec3 position, rotation;
    vehicle.GetExitPosition(driverSeat, position, rotation);
    ActorsManager::Instance()->SpawnCivilian(position, rotation, &playerPosition->object());
    return true;
}

void PlayerController::TakeControls(VehicleInfo& vehicle) {
    const bool drives = currentVehicleSeat == driverSeat;
    // Both are overwritten, so nothing is left over from the last vehicle; the branches here and
    // in EnableVehicleView go by which one is set.
    carController = vehicle.carController;
    heliController = vehicle.heliController;
    CarCamera->SetFocus(vehicle, vehicle.viewDistance, vehicle.viewDistanceMax, vehicle.height);

    if (heliController) {
        heli_Input->heliController = heliController;
        heli_Input->canControl = drives;
    } else {
        car_Input->carController = carController;
        car_Input->canControl = drives;
        if (drives) car_Input->policeSiren = vehicle.policeSiren;
    }
    // A passenger gets the camera but neither the input nor the engine.
    if (!drives) return;
    vehicle.Controller().multiplayerControlled = false;
    vehicle.Controller().PowerEngine(true, false);
}

void PlayerController::HandBackControls(VehicleInfo& vehicle) {
    vehicle.Controller().multiplayerControlled = InMultiplayer();
    vehicle.Controller().PowerEngine(false, InSingleplayer());
    if (!InMultiplayer()) return;
    // The seat is freed in the local record at once, so GetVehicleSeat can offer it again.
    if (MPVehicleInfo* slot = vehicle.NetworkRecord()) slot->seats[driverSeat] = 0;
}

void PlayerController::EnableVehicleView(VehicleInfo& vehicle) {
    if (vehicle.helicopter()) {
        ShowCanvas(CanvasType::HelicopterView);
        heli_Input->SetEnabled(true);
    } else {
        ShowCanvas(CanvasType::CarView);
        car_Input->SetEnabled(true);
    }
    CarCamera->object().SetActive(true);
    MountUiCamera(*CarCamera->Camera);
    playerState = PlayerState::InVehicle;
    StatsUI::Instance()->ShowStats();

    if (!carController) return;
    carController->CalculateFuel();
    const bool drivesOnDuty = vehicle.IsPoliceVehicle() && GameManager::Instance()->playerTeam == GameManager::Cop;
    if (drivesOnDuty || InMultiplayer()) StatsUI::Instance()->HideCarFuel();
}

void PlayerController::DisableVehicleView() {
    // Both canvases are switched off directly, since HideCanvas would take CarView to mean
    // HelicopterView in a helicopter.
    canvases[Index(CanvasType::HelicopterView)]->SetEnabled(false);
    canvases[Index(CanvasType::CarView)]->SetEnabled(false);
    car_Input->SetEnabled(false);
    heli_Input->SetEnabled(false);
    CarCamera->object().SetActive(false);
    StatsUI::Instance()->HideCarFuel();
}

void PlayerController::PreExitVehicle() {
    if (!currentVehicle || Time::Now() - lastExitPosUpdate < secondsBetweenExitPresets) return;
    lastExitPosUpdate = Time::Now();
    Vec3 position, rotation;
    currentVehicle->GetExitPosition(currentVehicleSeat, position, rotation);
    // Only the body moves; the proxy stays with the vehicle, so whatever reads his position still
    // finds him there.
    playerPosition->SetPlayerPosition(position, rotation, false, true);
    GameManager::Instance()->TimeAdvertising();
}

void PlayerController::ExitVehicle() {
    if (IsInVehicle()) RemoveFromVehicle(true);
}

void PlayerController::RemoveFromVehicle(bool exit) {
    // The caller must make sure that he is in a vehicle, since currentVehicle is used untested.
    VehicleInfo& vehicle = *currentVehicle;
    const bool drove = currentVehicleSeat == driverSeat;
    Vec3 position, rotation;
    if (exit) {
        playerPosition->UpdatePosition(false);
        // This has to be read while currentVehicleSeat still holds his seat, which is cleared
        // below.
        vehicle.GetExitPosition(currentVehicleSeat, position, rotation);
    }
    GameManager::Instance()->OnPlayerExitVehicle(vehicle);
    // Its buttons work the siren of the car that he leaves.
    DialogsUI::Instance()->HidePoliceSirenController();
    DisableVehicleView();
    if (exit) {
        playerPosition->SetPlayerPosition(position, rotation, false, false);
        EnablePlayerView();
    }
    playerCharacterInfo->inVehicle = nullptr;

    if (InMultiplayer()) {
        if (drove) vehicle.ClearAfterMultiplayerDrive();
        vehicle.EnableEnterTrigger();
    } else {
        vehicle.ClearAfterSingleplayerDrive();
    }
    if (drove) HandBackControls(vehicle);

    carController = nullptr;
    heliController = nullptr;
    currentVehicle = nullptr;
    currentVehicleSeat = noSeat;
    // Clearing carToEnter makes the next trigger call build its offer afresh, and dropping the
    // door lets EnteredDoorArea accept one again.
    HideEnterVehicleButton();
    ExitedDoorArea();
    if (exit) playerPosition->UpdatePosition(true);
}

}  // namespace corvadine
