/*
 * Works the one door that the player stands at: it offers the handle buttons, and a press either
 * swings the door or carries him through it. Entering an area stores currentDoor, later calls
 * refresh the handles from its state, and leaving or teleporting clears it. A teleport also
 * switches the interior on or off and tells the map and the game manager.
 */
#include "core/game_manager.h"
#include "core/mode.h"
#include "hud/map/map_ui_manager.h"
#include "jobs/framework/door.h"
#include "jobs/framework/job_element.h"
#include "net/client/mp_client.h"
#include "platform/ui/image.h"
#include "player/character/character_info.h"
#include "player/player_controller.h"
#include "player/player_position.h"

namespace corvadine {

bool PlayerController::EnteredDoorArea(Object& door) {
    // The first door is kept until it is left or passed through, so one whose area overlaps it is
    // not taken up.
    if (currentDoor) return false;
    currentDoor = door.Get<Door>();
    if (currentDoor->CanOpen()) ShowDoorHandles();
    return currentDoor->FromVehicle();
}

void PlayerController::UpdateDoor() {
    if (!currentDoor) return;
    if (currentDoor->CanOpen() && !currentDoor->IsCoolDown()) {
        ShowDoorHandles();
    } else {
        HideDoorHandles();
    }
}

void PlayerController::ExitedDoorArea() {
    HideDoorHandles();
    currentDoor = nullptr;
}

void PlayerController::ShowDoorHandles() {
    const auto show = [this](Image& handle) {
        // The sprite is chosen only as a handle appears, so after a swing the handles must be
        // hidden once, as DoorHandlePressed does.
        if (handle.IsEnabled()) return;
        handle.SetSprite(currentDoor->IsOpen() ? closeDoorSprite : openDoorSprite);
        handle.SetEnabled(true);
    };
    show(*fpDoorHandle);
    if (currentDoor->FromVehicle()) show(*carDoorHandle);
}

void PlayerController::HideDoorHandles() {
    fpDoorHandle->SetEnabled(false);
    carDoorHandle->SetEnabled(false);
}

void PlayerController::DoorHandlePressed() {
    if (Door* door = currentDoor; door && door->CanOpen()) {
        // An open door is closed even if it has a teleport.
        if (door->IsOpen() || !door->HaveTeleport()) {
            SwingDoor(*door);
        } else if (!door->IsCoolDown()) {
            TeleportThrough(*door);
        }
    }
    HideDoorHandles();
}

void PlayerController::SwingDoor(Door& door) {
    if (!InMultiplayer()) {
        door.IsOpen() ? door.CloseDoor() : door.OpenDoorAwayFrom(playerPosition->position());
    } else if (!door.IsCoolDown()) {
        // It moves when the server says so, for everyone at once.
        door.CoolDown();
        // 1 asks for the door to open and 0 for it to close. The cool-down begun above keeps
        // further presses from being sent meanwhile.
        MPClient::Instance()->SendDoorCommand(door.object().Get<JobElement>()->objectId, door.IsOpen() ? 0 : 1);
    }
}

void PlayerController::TeleportThrough(Door& door) {
    if (door.HaveInterior()) {
        currentInterior = door.GetInterior();
        playerCharacterInfo->inInterior = door.object();
        MapUIManager::Instance()->SetInInterior(true);
        GameManager::Instance()->OnPlayerEnterInterior();
        currentInterior->SetActive(true);
    } else if (currentInterior) {
        ClearPlayerInterior();
    }

    Vec3 position, rotation;
    door.TeleportPosition(position, rotation);
    playerPosition->SetPlayerPosition(position, rotation, false, false);
    door.CoolDown();
    // EnteredDoorArea refuses a new door while one is held, so without this a door on the far side
    // would be ignored.
    currentDoor = nullptr;
}

void PlayerController::ClearPlayerInterior() {
    GameManager::Instance()->OnPlayerExitInterior();
    if (currentInterior) currentInterior->SetActive(false);
    MapUIManager::Instance()->SetInInterior(false);
    currentInterior = nullptr;
    playerCharacterInfo->inInterior = nullptr;
}

}  // namespace corvadine
