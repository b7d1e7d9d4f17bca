#pragma once

#include "platform/scene/component.h"

namespace corvadine {

class RigidBody;
class VehicleInfo;

/// What the physics of a car and of the helicopter share. Whoever drives calls the subclass's `Move` once a step.
class VehicleController : public Component {
public:
    /// Given to `Move` in place of a speed or revs from the network.
    static constexpr float notReceived = -1;
    static constexpr float kphPerMetrePerSecond = 3.6f;

    Ref<VehicleInfo> vehicleInfo;
    Ref<RigidBody> m_Rigidbody;

    /// Only PowerEngine writes this.
    bool EngineStarted = false;
    /// The AI drives.
    bool selfDrive = false;
    /// Another client drives: the network places the body, and `Move` only makes it look and sound right.
    bool multiplayerControlled = false;
    /// As of the last `Move`. This is no km/h: it is the *squared* velocity times the unit's factor, and every
    /// threshold is on the same scale.
    float CurrentSpeed = 0;

    bool IsPlayerDriven() const { return !selfDrive && !multiplayerControlled; }
    /// 0..1 for a car; degrees per step for the rotor.
    float Revs() const { return revs; }

    /// With `enableCarving`, paths will lead round the vehicle once it stands.
    virtual void PowerEngine(bool start, bool enableCarving) = 0;

protected:
    void Validate(Wiring& wiring) const override;

    /// Stops a player's vehicle that has dropped through the world. Starting the engine again undoes it.
    void GuardAgainstFalling() const;
    /// What starting and stopping the engine does to any vehicle: its lights, its driver and its obstacle.
    void SetOff();
    void Park(bool enableCarving);

    float revs = 0;
};

}  // namespace corvadine
