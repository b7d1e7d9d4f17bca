#pragma once

#include "platform/audio/sound.h"
#include "world/vehicles/vehicle_controller.h"

namespace corvadine {

/// How the helicopter flies: an engine force whose lift thins out with height, and a stick that turns and tilts it.
/// It cannot be steered near the ground, and sinks for good once it leaves the radar's reach.
class HeliController final : public VehicleController {
public:
    Ref<Object> mainRotor;
    Ref<Object> tailRotor;
    /// Shows while the engine runs.
    Ref<Object> rotorBlur;
    SoundPtr warningBeepAudioclip;

    /// The least and the most, in degrees per step.
    Vec2 rotorSpeed{12, 17};
    /// Km/h.
    float m_Topspeed = 150;
    /// The fastest descent and climb, in metres per second.
    Vec2 m_TopLiftSpeed{-9, 7};
    /// World heights: that above which it can be steered, and that at which no lift is left.
    float steeringMinAltitude = 9;
    float EffectiveHeight = 180;

    /// These are per kilogram.
    float TurnForce = 3;
    float ForwardForce = 20;
    float MaxEngineForce = 200;
    /// Degrees with the stick fully over.
    float ForwardTiltForce = 30;
    float TurnTiltForce = 25;
    /// How flying forwards changes the turning.
    float turnTiltForcePercent = 1.5f;

    /// Each input is -1..1.
    void Move(float ascend, float horizontal, float vertical, float mpRevs = notReceived);
    void PowerEngine(bool start, bool enableCarving) override;

    /// Km/h on the scale of `CurrentSpeed`.
    static constexpr float ConvertSpeed(float speed) { return Square(speed) / kphPerMetrePerSecond; }
    /// The lift per kilogram at height 0.
    float EngineForce() const { return engineForce; }

private:
    enum class Warning { Radar, LowAltitude };

    void Validate(Wiring& wiring) const override;

    void StartEngine();
    void StopEngine(bool enableCarving);
    void SpinRotors(float speed);
    void AdjustEngineForce(float ascend, bool stickHeld);
    void FollowStick(Vec2 stick);
    void LiftProcess() const;
    void MoveProcess();
    void TiltProcess();
    void CapSpeed() const;
    void RadarCheck();
    void PlayWarningBeep(Warning warning);

    float engineForce = 0;
    /// The stick, smoothed: x turns and y moves forwards.
    Vec2 hMove;
    /// Degrees of bank and of nose tilt.
    Vec2 hTilt;
    float hTurn = 0;
    float lastAscend = 0;
    bool radarSignalLost = false;
    float lastWarningBeep = 0;
};

}  // namespace corvadine
