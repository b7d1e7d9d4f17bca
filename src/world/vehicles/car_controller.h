#pragma once

#include <array>

#include "world/vehicles/gearbox.h"
#include "world/vehicles/vehicle_controller.h"

namespace corvadine {

class Wheel;
class WheelEffects;

/// How a car drives, whether the player, the AI or another client is at the wheel. Only the player gets the assists:
/// steering that narrows with speed, a helping hand in bends, downforce and a speed cap.
class CarController final : public VehicleController {
public:
    enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
    enum class SpeedType { MPH, KPH };

    /// The two front wheels come first.
    static constexpr int wheelCount = 4;

    std::array<Ref<Wheel>, wheelCount> m_WheelColliders;
    std::array<Ref<Object>, wheelCount> m_WheelMeshes;
    std::array<Ref<WheelEffects>, wheelCount> m_WheelEffects;

    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    Gearbox gearbox;
    Vec3 m_CentreOfMassOffset;
    /// Degrees.
    float m_MaximumSteerAngle = 35;
    /// The share of the body's turn that its velocity is made to follow.
    float m_SteerHelper = 0.5f;
    /// Newton metres for each wheel.
    float m_ReverseTorque = 300;
    float m_BrakeTorque = 2000;
    /// Newtons for each metre per second.
    float m_Downforce = 100;
    /// The slip from which a tyre skids.
    float m_SlipLimit = 0.4f;
    SpeedType m_SpeedType = SpeedType::MPH;
    /// In the car's unit.
    float m_Topspeed = 200;

    /// 1 while it is drawn as from far away.
    int currentLOD = 0;
    /// The brake is driving it backwards.
    bool Reversing = false;

    /// `steering` is -1..1, `accel` and `handbrake` 0..1, and `footbrake` -1..0: it reverses a car that is slow, and
    /// always one that the AI drives. Returns the steering that was applied.
    float Move(float steering, float accel, float footbrake, float handbrake, float mpSpeed = notReceived);
    void PowerEngine(bool start, bool enableCarving) override;
    /// Burns one step's fuel and keeps the gauge up to date.
    void CalculateFuel();
    /// Turns the wheels of a parked car that is being pushed.
    void OffWheelsSync();

    /// A speed in the car's unit, on the scale of `CurrentSpeed`.
    float ConvertSpeed(float speed) const { return Square(speed) / UnitsPerMetrePerSecond(); }
    float UnitsPerMetrePerSecond() const { return m_SpeedType == SpeedType::KPH ? kphPerMetrePerSecond : 2.236936f; }
    /// What `CurrentSpeed` would be now.
    float CalculateSpeed() const;
    float TopSpeed() const { return m_Topspeed; }

    /// The last `Move`'s inputs, each 0..1.
    float AccelInput() const { return accelInput; }
    float BrakeInput() const { return brakeInput; }
    float HandBrakeInput() const { return handBrakeInput; }
    /// Degrees to the right.
    float CurrentSteerAngle() const { return m_SteerAngle; }
    bool AnySkidSoundPlaying() const;

private:
    void Validate(Wiring& wiring) const override;
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void StartEngine();
    void StopEngine(bool enableCarving);
    void RestoreBody() const;
    Routine EngineStopWheels();

    void PlaceWheelMeshes(bool rearLocked) const;
    float LimitSteering(float steering) const;
    void TurnFrontWheels(float steering);
    void SteerHelper();
    void ApplyDrive();
    void ApplyPedals();
    void ApplyHandbrake(float steering) const;
    void CapSpeed() const;
    void AddDownForce() const;
    void CheckForWheelSpin();
    void TractionControl();
    void UpdateLights() const;

    float SlipLimit() const;
    bool IsDriven(int wheel) const;
    void DriveWheels(float torque) const;
    void SetBrakeTorque(float torque) const;

    float accelInput = 0;
    float brakeInput = 0;
    float handBrakeInput = 0;
    float m_SteerAngle = 0;
    /// The body's yaw when the steering was last helped.
    float m_OldRotation = 0;
    /// Hard braking skids at less slip than anything else.
    bool brakingForwards = false;

    /// Seconds for which each tyre has slipped without a break.
    std::array<float, wheelCount> slidingTime{};
    bool Sliding = false;
    /// Degrees from the nose to the way that it slides.
    float slidingAngle = 0;

    float initialDrag = 0;
    float initialAngularDrag = 0;
    float lastFuelUpdate = 0;
};

}  // namespace corvadine
