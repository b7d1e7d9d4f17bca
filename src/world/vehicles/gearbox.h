#pragma once

namespace corvadine {

/// A car's automatic gears, and the torque that they pass on. The torque climbs in steps towards the gear's limit, the
/// limit creeps up towards the engine's full torque, and wheelspin takes torque away.
class Gearbox {
public:
    static constexpr int NoOfGears = 7;

    /// Newton metres for *each* driven wheel.
    float m_FullTorqueOverAllWheels = 500;
    /// The share of the full torque that the low gears start with, and the step by which their limit grows.
    float m_Acceleration = 0.5f;
    /// 0..1: how fast the torque answers to slip.
    float m_TractionControl = 1;
    float m_RevRangeBoundary = 1;

    float Torque() const { return m_CurrentTorque; }

    void Reset();
    /// With no pedal pressed the first gear lets its torque go.
    void Idle();
    /// These take the speed as a share of the top speed, both on the squared scale. Returns the revs, 0..1.
    float CalculateRevs(float speedShare);
    void GearChanging(float speedShare, bool reversing);
    /// Once a step for each driven wheel.
    void AdjustTorque(bool spinning);

private:
    void CalculateGearFactor(float speedShare);
    float GearToruqe() const;
    void ShiftTo(int gear);

    int m_GearNum = 0;
    /// Where the speed lies within the gear's band, smoothed.
    float m_GearFactor = 0;
    float m_CurrentTorque = 0;
    float m_MaxGearTorque = 0;
};

}  // namespace corvadine
