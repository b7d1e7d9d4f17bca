#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/singleton.h"

namespace corvadine {

class CAR_CameraLook;
class CAR_Input;
class Camera;
class Canvas;
class CarController;
class CharacterInfo;
class Door;
class FP_CameraLook;
class FP_Controller;
class HELI_Input;
class HeliController;
class Image;
class PlayerPosition;
class RigidBody;
class VehicleInfo;
class WeapsManager;
struct Sprite;

/// The local player on foot or in a vehicle: his views, his seat, the door and vehicle prompts, and the HUD's canvases.
class PlayerController final : public Singleton<PlayerController> {
public:
    enum class PlayerState { OnFoot, InVehicle };

    enum class CanvasType {
        FirstPerson,
        CarView,
        WeapsMenu,
        StatsUI,
        MiniMap,
        BigMap,
        Objectives,
        Dialogs,
        WeapsStats,
        MPUI,
        PStore,
        PlayersList,
        HelicopterView,
    };

    static constexpr int canvasCount = 13;
    static constexpr int driverSeat = 0;
    static constexpr int noSeat = -1;

    Ref<PlayerPosition> playerPosition;
    /// Become roots of the scene shortly after it starts.
    std::vector<Ref<Object>> toUnparent;
    std::array<Ref<Canvas>, canvasCount> canvases;

    Ref<Object> Player;
    Ref<Camera> PlayerCamera;
    /// Moves to whichever view is active, so that the HUD can place markers in the world.
    Ref<Camera> UICamera;
    Ref<Camera> SkyCamera;
    Ref<CharacterInfo> playerCharacterInfo;
    Ref<FP_Controller> fp_Controller;
    Ref<FP_CameraLook> fP_CameraLook;
    Ref<WeapsManager> weapsManager;
    /// Kinematic while he lives; at his death it drops, with the camera in it.
    Ref<RigidBody> headBody;
    std::vector<Ref<Collider>> headColliders;

    Ref<CAR_CameraLook> CarCamera;
    Ref<CAR_Input> car_Input;
    Ref<HELI_Input> heli_Input;

    Ref<Image> enterCarButton;
    Ref<Image> fpDoorHandle;
    Ref<Image> carDoorHandle;
    std::shared_ptr<const Sprite> enterCarDriveIcon;
    std::shared_ptr<const Sprite> enterCarPassengerIcon;
    std::shared_ptr<const Sprite> openDoorSprite;
    std::shared_ptr<const Sprite> closeDoorSprite;

    PlayerState playerState = PlayerState::OnFoot;
    Ref<VehicleInfo> currentVehicle;
    Ref<CarController> carController;
    Ref<HeliController> heliController;
    int currentVehicleSeat = noSeat;
    Ref<Object> currentInterior;

    bool IsInVehicle() const { return playerState == PlayerState::InVehicle; }

    /// In the helicopter these two take CarView to mean HelicopterView.
    void ShowCanvas(CanvasType type);
    void HideCanvas(CanvasType type);
    void HideAllCanvases();
    bool CanvasActive(CanvasType type) const;
    Object& CanvasTransform(CanvasType type) const;
    /// Makes every touch control let go.
    void ResetInputs();

    void EnablePlayerView();
    void DisablePlayerView();
    /// With `applyDeath` a player on foot also loses his head's footing: the view falls to the ground.
    void TogglePlayerControllable(bool control, bool hideWeapon, bool applyDeath);
    void TurnPlayerOffCompletely();
    void ToggleHeadColliders(bool val);

    void ShowEnterVehicleButton(Collider& vehicleTrigger);
    /// Called for each vehicle whose offer the player stands in. Where the offers of parked cars overlap, the one whose
    /// door he is at wins, and the prompt comes back once he steps out of the others. A vehicle with no seat free
    /// offers nothing and stands in the way of no other, and its offer follows its seats as they are taken and left.
    void OfferNearestVehicle(Collider& vehicleTrigger);
    /// With a trigger, only if the prompt is for that vehicle.
    void HideEnterVehicleButton(Collider* vehicleTrigger = nullptr);
    void EnterVehicle();
    /// Moves the hidden body to where he would get out, so that the ground there is ready.
    void PreExitVehicle();
    void ExitVehicle();
    /// Without `exit` he is not put down anywhere: the caller is about to spawn him.
    void RemoveFromVehicle(bool exit);

    /// Returns whether the door can be used from a vehicle.
    bool EnteredDoorArea(Object& door);
    void UpdateDoor();
    void ExitedDoorArea();
    void DoorHandlePressed();
    void ClearPlayerInterior();

    /// With 0 seconds it lasts until it is stopped.
    void StartTaserOnPlayer(float seconds);
    void StopTaserOnPlayer();
    /// Ends the taser's effects without giving back control or weapon.
    void SafeTaserStop();

private:
    void Validate(Wiring& wiring) const override;
    void Start() override;
    void Update() override;
    Routine LateStart();

    static constexpr std::size_t Index(CanvasType type) { return static_cast<std::size_t>(type); }
    Canvas& CanvasFor(CanvasType type) const;
    void MountUiCamera(Object& view);
    void DropHead();

    void PutPlayerInVehicle();
    int GetVehicleSeat(const VehicleInfo& vehicle) const;
    /// The button for the seat that he would take in it, hidden when none is free.
    void OfferSeat(const VehicleInfo& vehicle);
    bool ThrowOutDriver(VehicleInfo& vehicle);
    void TakeControls(VehicleInfo& vehicle);
    void HandBackControls(VehicleInfo& vehicle);
    void EnableVehicleView(VehicleInfo& vehicle);
    void DisableVehicleView();

    void ShowDoorHandles();
    void HideDoorHandles();
    void SwingDoor(Door& door);
    void TeleportThrough(Door& door);

    Routine StopTaserAfter(float seconds);

    Ref<Object> carToEnter;
    float lastExitPosUpdate = 0;
    Ref<Door> currentDoor;
    /// The weapon that a taser hit made him put away; 0 if none.
    int lastWeapon = 0;
};

}  // namespace corvadine
