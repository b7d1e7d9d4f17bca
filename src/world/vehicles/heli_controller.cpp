/*
 * Turns the inputs of one step into forces on the rigid body, with PowerEngine switching that body
 * between flying and parked. Move first settles engineForce and the smoothed stick hMove; lift,
 * thrust, turn and tilt then read them, and the radar check comes last. Leaving the radar area
 * sets radarSignalLost, which runs the force down and takes the steering away until the engine is
 * started again. With multiplayerControlled set, Move stops after the fall guard, the rotors and
 * the speed reading.
 */
#include "world/vehicles/heli_controller.h"

#include "hud/objectives/objectives_ui.h"
#include "platform/math/bounds.h"
#include "platform/physics/rigid_body.h"
#include "world/vehicles/car_audio.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

/// World x and z.
constexpr Rect radarArea{{-1000, -710}, {670, 950}};
constexpr float tailRotorGearing = 1.9f;

struct Drags {
    float linear, angular;
};
constexpr Drags parkedDrags{0.25f, 1};
// The strong angular drag brakes the turning that MoveProcess drives by torque.
constexpr Drags flyingDrags{1, 4};

// How fast the engine force changes, per second.
constexpr float forceRate = 10;
constexpr float thinAirForceRate = 20;
constexpr float rundownRate = 5;

/// Above this height the force changes faster, while it is weak and the helicopter hardly climbs.
constexpr float thinAirAltitude = 50;
constexpr float weakForce = 100;
/// With less force than this, one that does not move is standing on the ground.
constexpr float groundedForce = 5;
/// Metres per second up or down that count as hovering.
constexpr float hoverTolerance = 0.5f;
/// The stick must be this far back to fly backwards, which it does at half strength.
constexpr float backwardsStick = -0.5f;

constexpr float lowAltitudeWarningSeconds = 2;

/// Moves one axis a step towards the stick, never beyond it; without a say it drifts back to the middle.
float FollowAxis(float axis, float stick, bool steerable) {
    // A stick held at 0.6 draws the axis up from 0 by 1 per second until the clamp stops it at
    // 0.6. A released stick makes both limits 0, so the axis is back in the middle at once; the
    // drift shows only while a held stick has no say.
    const float direction = steerable && stick != 0 ? Sign(stick) : axis == 0 ? 0 : -Sign(axis);
    return Clamp(axis + direction * Time::step, -std::abs(stick), std::abs(stick));
}

void SetDrags(RigidBody& body, Drags drags) {
    body.drag = drags.linear;
    body.angularDrag = drags.angular;
}

}  // namespace

void HeliController::Move(float ascend, float horizontal, float vertical, float mpRevs) {
    GuardAgainstFalling();
    SpinRotors(mpRevs == notReceived ? engineForce : mpRevs);
    // This is the square of the km/h divided by 3.6: 10 m/s, or 36 km/h, reads 360. A limit in
    // km/h must go through ConvertSpeed before it is compared with it.
    CurrentSpeed = SqrLength(m_Rigidbody->Velocity()) * kphPerMetrePerSecond;
    if (multiplayerControlled) return;

    Vec2 stick{Clamp(horizontal, -1, 1), Clamp(vertical, -1, 1)};
    // On the ground the stick counts as released, so pushing it there neither steers nor sets off
    // the low altitude warning.
    if (CurrentSpeed < 1 && engineForce < groundedForce) stick = {};

    if (radarSignalLost) {
        engineForce = MoveTowards(engineForce, 0, rundownRate * Time::step);
    } else {
        AdjustEngineForce(ascend, stick != Vec2{});
    }
    FollowStick(stick);

    LiftProcess();
    MoveProcess();
    TiltProcess();
    if (IsPlayerDriven()) CapSpeed();
    RadarCheck();
}

void HeliController::PowerEngine(bool start, bool enableCarving) {
    if (start == EngineStarted) return;
    revs = engineForce = 0;
    // This also ends the radar alarm, which loops until then.
    vehicleInfo->interiorAudio->object().SetActive(false);
    rotorBlur->SetActive(start);
    start ? StartEngine() : StopEngine(enableCarving);
}

void HeliController::Validate(Wiring& wiring) const {
    VehicleController::Validate(wiring);
    wiring.Require(mainRotor, "mainRotor");
    wiring.Require(tailRotor, "tailRotor");
    wiring.Require(rotorBlur, "rotorBlur");
    wiring.Require(warningBeepAudioclip, "warningBeepAudioclip");
    wiring.Require(vehicleInfo && vehicleInfo->interiorAudio, "the vehicle's interiorAudio");
}

void HeliController::StartEngine() {
    // Move applies no forces to a multiplayerControlled helicopter, so its body is kinematic and
    // without gravity.
    m_Rigidbody->useGravity = !multiplayerControlled;
    m_Rigidbody->SetKinematic(multiplayerControlled);
    // Nothing but TiltProcess tilts it.
    m_Rigidbody->SetFrozen(multiplayerControlled ? RigidBody::FreezeNone
                                                 : RigidBody::FreezeRotationX | RigidBody::FreezeRotationZ);
    SetDrags(*m_Rigidbody, flyingDrags);

    if (IsPlayerDriven()) {
        vehicleInfo->carAudio->AudioSettings(1, 0.5f, AudioSource::RollOff::Logarithmic);
    } else {
        vehicleInfo->carAudio->AudioSettings(0.5f, 1, AudioSource::RollOff::Linear);
    }
    radarSignalLost = false;
    SetOff();
}

void HeliController::StopEngine(bool enableCarving) {
    // Gravity is back and the rotation free, so the parked body can fall and topple, which
    // StartEngine had prevented.
    m_Rigidbody->useGravity = true;
    m_Rigidbody->SetKinematic(false);
    m_Rigidbody->SetFrozen(RigidBody::FreezeNone);
    SetDrags(*m_Rigidbody, parkedDrags);
    Park(enableCarving);
}

void HeliController::SpinRotors(float speed) {
    // With the default limits the rotors turn 12 degrees a step even without engine force, and
    // from force 17 on they turn no faster.
    revs = Clamp(speed, rotorSpeed.x, rotorSpeed.y);
    mainRotor->transform().Rotate({0, revs, 0});
    tailRotor->transform().Rotate({revs * tailRotorGearing, 0, 0});
}

// Only the sign of `ascend` counts. Releasing the climb button at height 60 with a force of 150
// leaves 30, unless the stick is held, which keeps the 150.
void HeliController::AdjustEngineForce(float ascend, bool stickHeld) {
    const float altitude = position().y;
    const float climb = m_Rigidbody->Velocity().y;
    if (ascend != 0) {
        const bool thinAir = engineForce < weakForce && altitude > thinAirAltitude && climb < 1;
        engineForce += Time::step * (thinAir ? thinAirForceRate : forceRate) * Sign(ascend);
    } else {
        // Letting go of the climb button drops what has built up, and from then on the force seeks a hover.
        if (lastAscend > 0 && !stickHeld) engineForce = std::min(engineForce, std::max(altitude / 2, 0.f));
        // Climbing lowers the force and sinking raises it, until the vertical speed is within the
        // tolerance.
        if (std::abs(climb) > hoverTolerance) engineForce -= Time::step * forceRate * Sign(climb);
    }
    lastAscend = ascend;
    engineForce = Clamp(engineForce, 0, MaxEngineForce);
}

void HeliController::FollowStick(Vec2 stick) {
    const bool highEnough = position().y > steeringMinAltitude;
    if (!highEnough && !radarSignalLost && stick != Vec2{}) PlayWarningBeep(Warning::LowAltitude);

    const bool steerable = highEnough && !radarSignalLost;
    hMove = {FollowAxis(hMove.x, stick.x, steerable), FollowAxis(hMove.y, stick.y, steerable)};
}

void HeliController::LiftProcess() const {
    // With the default EffectiveHeight of 180, half the lift is left at height 90, where a force
    // of 200 lifts like 100.
    const float lift = engineForce * (1 - Clamp01(position().y / EffectiveHeight));
    m_Rigidbody->AddForce(transform().Up() * lift * m_Rigidbody->Mass());
}

void HeliController::MoveProcess() {
    // With the default 1.5, full forward halves the turn, half forward leaves it as it is, and
    // 0.25 forward sharpens it to 1.0625 times hMove.x.
    const float turn = Lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), hMove.y);
    hTurn = Lerp(hTurn, TurnForce * turn, Time::step * TurnForce);
    m_Rigidbody->AddTorque(transform().Up() * hTurn * m_Rigidbody->Mass());

    // An axis of -0.4 gives no thrust, while -0.8 gives -0.4.
    const float thrust = hMove.y > backwardsStick ? std::max(0.f, hMove.y) : hMove.y / 2;
    m_Rigidbody->AddForce(transform().Forward() * thrust * ForwardForce * m_Rigidbody->Mass());
}

void HeliController::TiltProcess() {
    hTilt = Lerp(hTilt, hMove * Vec2{TurnTiltForce, ForwardTiltForce}, Time::Delta());
    // The yaw is written back as it was, because the torque from MoveProcess drives it.
    transform().SetLocalEulerAngles({hTilt.y, transform().LocalEulerAngles().y, -hTilt.x});
}

void HeliController::CapSpeed() const {
    Vec3 velocity = m_Rigidbody->Velocity();
    velocity.y = Clamp(velocity.y, m_TopLiftSpeed.x, m_TopLiftSpeed.y);
    // The direction is kept and the length cut to the top speed, about 41.7 metres per second for
    // 150 km/h.
    if (CurrentSpeed > ConvertSpeed(m_Topspeed)) velocity = Normalized(velocity) * m_Topspeed / kphPerMetrePerSecond;
    m_Rigidbody->SetVelocity(velocity);
}

void HeliController::RadarCheck() {
    // Flying back inside does not restore the signal; StartEngine clears the flag. From a full
    // force of 200 the rundown takes 40 seconds.
    if (radarSignalLost || radarArea.Contains(position().XZ())) return;
    radarSignalLost = true;
    PlayWarningBeep(Warning::Radar);
}

void HeliController::PlayWarningBeep(Warning warning) {
    // FollowStick can ask for this beep step after step, so it is spaced out. The radar alarm is
    // asked for once per loss and passes straight through.
    if (warning == Warning::LowAltitude && Time::Now() - lastWarningBeep < lowAltitudeWarningSeconds) return;
    lastWarningBeep = Time::Now();

    AudioSource& cockpit = *vehicleInfo->interiorAudio;
    cockpit.object().SetActive(true);
    cockpit.clip = warningBeepAudioclip;
    cockpit.loop = warning == Warning::Radar;
    cockpit.Play();

    if (warning == Warning::Radar) {
        ObjectivesUI::Instance()->ShowNotification("<color=red>RADAR SIGNAL FAILURE!</color>", "", {182, 24}, 6);
    } else {
        ObjectivesUI::Instance()->ShowNotification("<color=orange>Low altitude!</color>", "", {110, 24}, 2.5f);
    }
}

}  // namespace corvadine
