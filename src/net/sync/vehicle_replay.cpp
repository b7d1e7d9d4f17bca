/*
 * Turns received records into the motion of one vehicle, a physics step at a time. In the normal
 * mode the slot holds a cursor, which AdvanceCursor moves at a pace set by how many records wait,
 * and the body is led to the point that the cursor has reached between two records. In legacy mode
 * the body is pulled towards the newest record instead. CoastVehicle writes no pose and only runs
 * the engine down.
 */
#include "net/sync/vehicle_replay.h"

#include "core/multiplayer.h"
#include "net/client/mp_vehicle_info.h"
#include "platform/physics/rigid_body.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/heli_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

using Record = VehiclePositionInfo;

constexpr float step = Time::step;
/// The share of one upload interval that a physics step takes.
constexpr float velocityNormalSpeed = step / positionsUpdateRate;
// Bounds the catching up that one step may do.
constexpr int maxSegmentsPerStep = 20;
/// Two records closer than this are the same place.
constexpr float sameSqrMetres = 0.01f;

/// Per second.
constexpr float carRundownRate = 6;
constexpr float rotorRundownRate = 5;
/// On the squared scale: below it a car is slow, and a change by more is abrupt.
constexpr float legacySpeedBand = 50;

void TakePoseOf(Record& record, const RigidBody& body) {
    record.position = body.Position();
    record.rotation = body.Rotation();
}

void PutAtRest(RigidBody& body, Vec3 position, Quat rotation) {
    body.SetPosition(position);
    body.SetRotation(rotation);
    // Leftover velocity would carry the body off the pose that it has just been given.
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

/// Lines a replay that starts again up with where the car has got to in the meantime.
void Reanchor(MPVehicleInfo& slot, const CarController& car) {
    const RigidBody& body = *car.m_Rigidbody;
    const auto hasPassedSegment = [&] {
        const Vec3 from = slot.CurrentPosition().position, to = slot.NextPosition().position;
        return SqrDistance(body.Position(), from) > SqrDistance(body.Position(), to) &&
               SqrDistance(from, to) > sameSqrMetres;
    };

    if (!car.EngineStarted) {
        TakePoseOf(slot.CurrentPosition(), body);
        slot.lastPosDistance = slot.lastPosTimeError = slot.lastPosVelocityError = 0;
    } else if (Multiplayer::Instance()->inVehicle) {
        while (hasPassedSegment()) {
            if (--slot.currentPosIndex > 0) continue;
            slot.positionReached = true;
            // With the body's own pose as its start, the segment no longer counts as passed, which
            // ends the loop.
            TakePoseOf(slot.CurrentPosition(), body);
        }
    }
}

/// A record has come while the vehicle ran on past the last one: the replay carries on from where the body is.
void LeaveExtrapolation(MPVehicleInfo& slot, const RigidBody& body) {
    slot.MovePosition(0, true);
    const Vec3 from = slot.CurrentPosition().position;
    // With the body 5 m from the start of a 4 m segment, it is taken to be beyond the end, and the
    // cursor moves one record on.
    const bool overshot = SqrDistance(body.Position(), from) > SqrDistance(from, slot.NextPosition().position);
    if (overshot && slot.currentPosIndex > 0) --slot.currentPosIndex;
    TakePoseOf(slot.CurrentPosition(), body);
}

/// Hurries when records pile up, and dawdles when they are running out.
float ChoosePace(MPVehicleInfo& slot) {
    const int waiting = slot.currentPosIndex;
    // Two thresholds keep the pace from flickering: collecting starts with 1 or fewer waiting and
    // ends only above 3. So 2 waiting gives 1/1.05 while collecting, but 1 otherwise.
    if (slot.collectPositions) {
        slot.collectPositions = waiting <= 3;
        return slot.collectPositions ? 1 / 1.05f : 1 / 1.025f;
    }
    slot.collectPositions = waiting <= 1;
    return waiting > 15 ? 2 : waiting > 10 ? 1.5f : waiting > 5 ? 1.1f : waiting > 1 ? 1 : 1 / 1.025f;
}

/// Returns the progress along the segment that the cursor ends on.
float AdvanceCursor(MPVehicleInfo& slot, const RigidBody& body) {
    if (slot.positionExtrapolated > 0 && slot.currentPosIndex > 1) LeaveExtrapolation(slot, body);
    // Zero means that no pace is set; a value left in place is used again.
    if (slot.currentPosSpeed == 0) {
        slot.currentPosSpeed = velocityNormalSpeed * ChoosePace(slot);
        slot.currentPosSpeedAdjusted = false;
    }

    float progress = slot.MovePosition(slot.currentPosSpeed, false);
    // Carries the excess into the next segment, so a progress of 1.3 passes on 0.3. Once the
    // vehicle is extrapolating, progress may stay above 1.
    for (int i = 0; i < maxSegmentsPerStep && progress > 1 && slot.positionExtrapolated == 0; ++i)
        progress = slot.MovePosition(progress - 1, true);
    return progress;
}

/// A running car is led by its velocity, so that it still bumps into things and its wheels still turn.
void LeadCar(MPVehicleInfo& slot, const CarController& car) {
    RigidBody& body = *car.m_Rigidbody;
    if (std::exchange(slot.matchCurrentPosition, false)) Reanchor(slot, car);
    const float progress = AdvanceCursor(slot, body);
    const Record& from = slot.CurrentPosition();
    const Record& to = slot.NextPosition();
    if (slot.currentPosIndex == 0) return PutAtRest(body, to.position, to.rotation);

    const float pace = std::exchange(slot.currentPosSpeed, 0);
    slot.currentPosSpeedAdjusted = false;
    if (!car.EngineStarted) {
        // A slower pace closes more of the gap: 0.2 gives a factor of 5, which at a step of 0.02 s
        // is a tenth of the way.
        const float share = step * (pace > 0 ? Clamp(1 / pace, 1, 6) : 3);
        PutAtRest(body, Lerp(body.Position(), to.position, share), Lerp(body.Rotation(), to.rotation, share));
    } else if (progress <= 1 || pace > 0) {
        // Past the end, (progress - 1) / pace counts the steps overrun: 1.4 at a pace of 0.2 is
        // two steps, so the target lies two steps of travel beyond the record. The condition above
        // keeps a zero pace out of this division.
        const Vec3 target = progress <= 1 ? LerpUnclamped(from.position, to.position, progress)
                                          : to.position + to.velocity * (step * (progress - 1) / pace);
        body.SetVelocity((target - body.Position()) / step);
        body.MoveRotation(LerpUnclamped(from.rotation, to.rotation, progress));
        // MoveRotation already makes the turn, and leftover spin would add to it.
        body.SetAngularVelocity({});
    }
}

void PullCar(const MPVehicleInfo& slot, RigidBody& body, float speed) {
    const bool abrupt = std::abs(slot.SecondNewestPosition().revs - speed) > legacySpeedBand;
    const float rate = abrupt ? 7 : speed < legacySpeedBand ? 3 : 6;
    const Record& newest = slot.NewestPosition();
    // For a 2 m gap at rate 6 the wanted velocity is 10.8 m/s, and the body takes 70% of the
    // change towards it.
    body.SetVelocity(Lerp(body.Velocity(), (newest.position - body.Position()) * rate * 0.9f, 0.7f));
    body.MoveRotation(Lerp(body.Rotation(), newest.rotation, step * rate));
}

void ReplayCar(MPVehicleInfo& slot, CarController& car, bool legacy) {
    // LeadCar goes first because it moves the cursor that the speed is read from; PullCar goes
    // later because it needs that speed.
    if (!legacy) LeadCar(slot, car);
    const float speed = Lerp(car.CurrentSpeed, slot.CurrentPosition().revs, velocityNormalSpeed);
    if (legacy) PullCar(slot, *car.m_Rigidbody, speed);

    const Record& inputs = slot.NextPosition();
    const float steering = inputs.Has(Record::SteeringLeft) ? -1 : inputs.Has(Record::SteeringRight) ? 1 : 0;
    car.Reversing = inputs.Has(Record::Reversing);
    car.Move(steering, 0, inputs.Has(Record::Braking) ? -1 : 0, inputs.Has(Record::Handbrake) ? 1 : 0, speed);
}

void LeadHelicopter(MPVehicleInfo& slot, RigidBody& body) {
    const float progress = AdvanceCursor(slot, body);
    const Record& from = slot.CurrentPosition();
    const Record& to = slot.NextPosition();
    if (slot.currentPosIndex == 0) {
        body.SetPosition(to.position);
        body.SetRotation(to.rotation);
    } else {
        body.MovePosition(Lerp(from.position, to.position, progress));
        body.MoveRotation(Slerp(from.rotation, to.rotation, progress));
    }
}

void ReplayHelicopter(MPVehicleInfo& slot, HeliController& helicopter, bool legacy) {
    RigidBody& body = *helicopter.m_Rigidbody;
    if (legacy) {
        body.MovePosition(Lerp(body.Position(), slot.NewestPosition().position, step * 2));
        body.MoveRotation(Lerp(body.Rotation(), slot.NewestPosition().rotation, step * 4));
    } else {
        LeadHelicopter(slot, body);
    }
    // Clears the pace so that AdvanceCursor chooses a new one when it next runs.
    slot.currentPosSpeed = 0;
    slot.currentPosSpeedAdjusted = false;
    if (helicopter.EngineStarted)
        helicopter.Move(0, 0, 0, Lerp(helicopter.Revs(), slot.CurrentPosition().revs, velocityNormalSpeed));
}

}  // namespace

void ReplayVehicle(MPVehicleInfo& slot, bool legacy) {
    if (legacy) slot.TeleportPosition(true);
    const VehicleInfo& vehicle = *slot.spawnedCar;
    // A vehicle without a car controller has to carry a helicopter one.
    vehicle.carController ? ReplayCar(slot, *vehicle.carController, legacy)
                          : ReplayHelicopter(slot, *vehicle.heliController, legacy);
}

void CoastVehicle(const MPVehicleInfo& slot) {
    const VehicleInfo& vehicle = *slot.spawnedCar;
    if (CarController* car = vehicle.carController) {
        // Takes off a fixed share each time: 12% at a step of 0.02 s, so 50 falls to 44.
        if (car->CurrentSpeed > 0) car->Move(0, 0, 0, 0, Lerp(car->CurrentSpeed, 0, step * carRundownRate));
    } else if (vehicle.EngineStarted()) {
        vehicle.heliController->Move(0, 0, 0, Lerp(vehicle.heliController->Revs(), 0, step * rotorRundownRate));
    }
}

}  // namespace corvadine
