#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace corvadine {

class AudioSource;
class NavLink;

/// One leaf of a door, and its two poses relative to its parent. A swinging leaf reaches along its own x from its
/// hinge.
struct DoorInfo {
    Ref<Object> doorTransform;
    bool movePos = false;
    bool moveRot = false;
    Vec3 closedPos, openPos;
    Vec3 closedRot, openRot;
};

/// A door that moves its leaves or, when it has a teleport target, moves the player instead.
class Door final : public Component {
public:
    std::vector<DoorInfo> doors;
    /// Where the player's body centre goes, and the way he then faces.
    Ref<Object> teleport;
    /// What a teleport door leads into. The door that leads out again has none.
    Ref<Object> interior;
    /// The AI's way through, which is off while the door is locked.
    Ref<NavLink> offMeshLink;
    Ref<AudioSource> audioSource;
    /// The share of a whole move that is done in a second.
    float speed = 1.2f;
    bool fromVehicle = false;
    bool availableForRobbers = true;
    bool availableForCops = true;

    bool isOpen = false;
    bool isMoving = false;
    bool isLocked = false;

    /// A move always runs the whole way from the other pose. A door that is not live jumps instead.
    void OpenDoor() { OpenWay(false); }
    /// As `OpenDoor`, but a swinging leaf turns away from someone who stands on the side that it swings into, so that
    /// it does not sweep him before it into the corner behind it.
    void OpenDoorAwayFrom(Vec3 position);
    void CloseDoor() { Move(false); }
    /// These leave a teleport door alone.
    void FastOpen() {
        swingsBack = false;
        Jump(true);
    }
    void FastClose() { Jump(false); }

    void LockDoor() { SetLocked(true); }
    void UnlockDoor() { SetLocked(false); }
    /// Whether the player may use it now.
    bool CanOpen() const;

    bool IsOpen() const { return isOpen; }
    bool IsOpening() const { return isMoving && isOpening; }
    bool FromVehicle() const { return fromVehicle; }
    bool HaveTeleport() const { return teleport; }
    bool HaveInterior() const { return interior; }
    Object* GetInterior() const { return interior; }
    /// The rotation is in Euler angles.
    void TeleportPosition(Vec3& position, Vec3& rotation) const;

    /// Stamps a use; `IsCoolDown` then holds for a second.
    void CoolDown() { coolDown = Time::Now(); }
    bool IsCoolDown() const;

private:
    void OnDisable() override;

    void OpenWay(bool back);
    void Move(bool open);
    void Jump(bool open);
    Routine Swing();
    void ComeToRest(bool open);
    void PlaceLeaves(float openness);
    void SetLocked(bool locked);

    RoutineHandle movingTimer;
    bool isOpening = false;
    /// The swinging leaves were last opened the other way, to their open pose mirrored about their closed one.
    bool swingsBack = false;
    float coolDown = 0;
};

}  // namespace corvadine
