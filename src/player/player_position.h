#pragma once

#include "platform/math/bounds.h"
#include "platform/scene/singleton.h"

namespace corvadine {

class BoxCollider;
class PlayerController;

/// A body that stands for the player wherever he is: it follows him on foot, and his vehicle while he rides.
/// Everything reads his whereabouts from its position(), and every teleport goes through it.
class PlayerPosition final : public Singleton<PlayerPosition> {
public:
    /// From the centre of the player's body down to his feet.
    static constexpr float centreHeight = 0.9f;

    Ref<Object> Player;
    /// A floor below the sea that is kept under him, so that he never falls for ever.
    Ref<Object> ground;
    /// What the police see and zones notice. It encloses his body or, while he rides, sticks out of the vehicle.
    Ref<BoxCollider> hull;
    Bounds hullOnFoot;
    Bounds hullInVehicle;

    Vec3 GetPlayerPosition(bool fromFoot = false) const;
    /// His yaw in degrees.
    float GetPlayerRotation() const;

    /// False freezes the proxy, and with it the player's movement.
    void UpdatePosition(bool follow) { freeze = !follow; }
    bool IsFrozen() const { return freeze; }
    bool InVehicle() const { return inVehicle; }

    /// The rotation is in Euler degrees. With `playerOnly` the proxy stays where it is.
    void SetPlayerPosition(Vec3 position, Vec3 rotation, bool sameRotation, bool playerOnly);

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Follow();
    void FitHull();
    void MoveGround();

    Ref<PlayerController> playerController;
    bool freeze = true;
    bool inVehicle = false;
    Ref<Collider> inTrigger;
    /// The door that the proxy is at can be used from a vehicle.
    bool inVehicleTrigger = false;
};

}  // namespace corvadine
