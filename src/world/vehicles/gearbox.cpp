/*
 * Models an automatic gearbox in which the gears split the top speed into equal bands. The share
 * of the top speed picks the gear and drives the revs, while the torque follows the gear and the
 * grip of the wheels.
 */
#include "world/vehicles/gearbox.h"

#include "platform/math/scalar.h"
#include "platform/scene/time.h"

namespace corvadine {
namespace {

/// Per second.
constexpr float revsResponse = 5;
/// Newton metres in each adjustment, at full traction control.
constexpr float torqueStep = 10;

/// The share of the top speed at which a gear begins.
constexpr float BandStart(int gear) {
    return static_cast<float>(gear) / Gearbox::NoOfGears;
}

}  // namespace

void Gearbox::Reset() {
    // At full traction control this is 0, which `AdjustTorque` replaces with the gear's torque
    // once the wheels grip.
    m_CurrentTorque = m_FullTorqueOverAllWheels * (1 - m_TractionControl);
    m_MaxGearTorque = m_FullTorqueOverAllWheels * m_Acceleration;
}

void Gearbox::Idle() {
    if (m_GearNum == 0) m_CurrentTorque = m_MaxGearTorque = 0;
}

float Gearbox::CalculateRevs(float speedShare) {
    CalculateGearFactor(speedShare);
    const float start = BandStart(m_GearNum);

    // With a boundary of 0.8, a gear that begins at 0.5 revs from 0.6 to 0.9; the lowest gear runs
    // from 0 to 0.8.
    const float low = m_RevRangeBoundary * (1 - Square(1 - start));
    const float high = LerpUnclamped(m_RevRangeBoundary, 1, start);
    return LerpUnclamped(low, high, m_GearFactor);
}

void Gearbox::GearChanging(float speedShare, bool reversing) {
    // Shifts one gear at a time; a speed exactly on a border changes nothing.
    if (m_GearNum > 0 && speedShare < BandStart(m_GearNum)) {
        ShiftTo(m_GearNum - 1);
    } else if (m_GearNum < NoOfGears - 1 && speedShare > BandStart(m_GearNum + 1) && !reversing) {
        ShiftTo(m_GearNum + 1);
    }
}

void Gearbox::AdjustTorque(bool spinning) {
    if (spinning && m_CurrentTorque >= 0) {
        m_CurrentTorque -= torqueStep * m_TractionControl;
        return;
    }

    if (m_CurrentTorque == 0) ShiftTo(m_GearNum);
    // The torque climbs to the gear's limit first, and only then does the limit itself creep
    // towards the full torque.
    if (m_CurrentTorque < m_MaxGearTorque) {
        m_CurrentTorque += torqueStep * m_TractionControl;
    } else if (m_MaxGearTorque < m_FullTorqueOverAllWheels) {
        m_MaxGearTorque += m_Acceleration;
    }
}

void Gearbox::CalculateGearFactor(float speedShare) {
    const float withinBand = InverseLerp(BandStart(m_GearNum), BandStart(m_GearNum + 1), speedShare);
    // A step of 0.02 seconds closes a tenth of the gap, so the revs glide after a shift.
    m_GearFactor = Lerp(m_GearFactor, withinBand, Time::step * revsResponse);
}

float Gearbox::GearToruqe() const {
    if (m_GearNum == NoOfGears - 1) return m_FullTorqueOverAllWheels;
    return m_FullTorqueOverAllWheels * (m_Acceleration + (m_GearNum < 2 ? 0.1f : 0.2f));
}

void Gearbox::ShiftTo(int gear) {
    m_GearNum = gear;
    m_CurrentTorque = m_MaxGearTorque = GearToruqe();
}

}  // namespace corvadine
