/*
 * Turns one step's steering and pedal input into wheel angles, motor and brake torque, and the
 * skid effects and lights that go with them. Move runs the whole step in a fixed order: steering,
 * pedals, handbrake, gearbox, then slip and lights. Sliding and slidingAngle carry over, so the
 * steering limit works with what the previous step found. Cars with multiplayerControlled set skip
 * the pedals and traction control, and their front wheels turn at a limited rate.
 */
#include "world/vehicles/car_controller.h"

#include <limits>

#include "core/mode.h"
#include "core/profile/player_data.h"
#include "platform/physics/wheel.h"
#include "player/player_controller.h"
#include "world/vehicles/vehicle_info.h"
#include "world/vehicles/wheel_effects.h"

namespace corvadine {
namespace {

// The wheel lists must hold the front pair first. IsDriven and PlaceWheelMeshes rely on the rear
// pair starting at index 2.
constexpr int frontWheels[] = {0, 1};
constexpr int rearWheels[] = {2, 3};

// Speeds in the car's own unit.
constexpr float leastBrakingSpeed = 5;
constexpr float fullCounterSteerSpeed = 30;
constexpr float topReversingSpeed = 40;
constexpr float narrowestSteeringSpeed = 90;

// Shares of the full steering angle.
constexpr float narrowestSteering = 0.2f;
constexpr float fastCounterSteer = 0.7f;

constexpr float counterSteerDegrees = 10;
/// Further off its heading than this, a car counts as going backwards.
constexpr float headingDegrees = 50;
/// A greater turn in one step is a knock or the compass wrapping, and gets no help.
constexpr float helpedDegreesPerStep = 10;
constexpr float remoteSteerDegreesPerSecond = 200;

constexpr float brakingSlipLimit = 0.1f;
// Shorter than secondsToSkid, so a wheel that has slipped for 0.22 s already sets Sliding but
// gives no smoke or sound yet.
constexpr float secondsToSlide = 0.2f;
constexpr float secondsToSkid = 0.25f;
/// Radians a second of pitch and roll that a knock may leave.
constexpr float maxTumbleRate = 1;

}  // namespace

// Returns the steering after limiting, which may be less than was asked for. The footbrake is
// expected as a negative number: -0.4 brakes with 0.4, and a positive value does nothing.
float CarController::Move(float steering, float accel, float footbrake, float handbrake, float mpSpeed) {
    GuardAgainstFalling();
    CurrentSpeed = mpSpeed == notReceived ? CalculateSpeed() : mpSpeed;
    if (IsPlayerDriven() && EngineStarted && InSingleplayer() && PlayerController::Instance()->carController == this)
        CalculateFuel();
    // With the handbrake on, the rear meshes of a remote car are not given the pose of their
    // colliders, so they do not show them rolling.
    if (currentLOD == 0 && vehicleInfo->visibleToCamera) PlaceWheelMeshes(multiplayerControlled && handbrake != 0);

    if (handbrake == 0 && !selfDrive) steering = LimitSteering(steering);
    steering = Clamp(steering, -1, 1);
    accelInput = Clamp01(accel);
    brakeInput = Clamp01(-footbrake);
    handBrakeInput = Clamp01(handbrake);

    TurnFrontWheels(steering);
    // Clears the last step's brakes. ApplyPedals sets them again only in its braking branch, so
    // without this a released handbrake would keep the rear wheels locked.
    SetBrakeTorque(0);
    if (IsPlayerDriven()) SteerHelper();
    ApplyDrive();
    if (IsPlayerDriven()) CapSpeed();
    // Has to follow ApplyDrive, because it overrides the torques that the pedals have just set.
    if (handBrakeInput > 0) ApplyHandbrake(steering);

    // Each input is clamped to 0 to 1, so the sum is zero only when all three are released.
    if (accelInput + brakeInput + handBrakeInput == 0 && !multiplayerControlled) gearbox.Idle();
    const float speedShare = std::abs(CurrentSpeed / ConvertSpeed(m_Topspeed));
    revs = gearbox.CalculateRevs(speedShare);
    gearbox.GearChanging(speedShare, Reversing);

    if (IsPlayerDriven()) AddDownForce();
    if (!selfDrive) CheckForWheelSpin();
    if (!multiplayerControlled) TractionControl();
    if (!selfDrive) UpdateLights();
    return steering;
}

void CarController::OffWheelsSync() {
    const Quat rolling = m_WheelColliders[rearWheels[0]]->WorldPose().rotation;
    for (Object* mesh : m_WheelMeshes) mesh->transform().SetRotation(rolling);
}

float CarController::CalculateSpeed() const {
    return SqrLength(m_Rigidbody->Velocity()) * UnitsPerMetrePerSecond();
}

bool CarController::AnySkidSoundPlaying() const {
    return std::ranges::any_of(m_WheelEffects, [](const WheelEffects* effects) { return effects->PlayingAudio(); });
}

void CarController::Validate(Wiring& wiring) const {
    VehicleController::Validate(wiring);
    // The three lists are walked with the same wheel number, so they must be equally long and in
    // the same order.
    wiring.RequireCount(m_WheelColliders, wheelCount, "m_WheelColliders");
    wiring.RequireCount(m_WheelMeshes, wheelCount, "m_WheelMeshes");
    wiring.RequireCount(m_WheelEffects, wheelCount, "m_WheelEffects");
}

void CarController::OnCreate() {
    initialDrag = m_Rigidbody->drag;
    initialAngularDrag = m_Rigidbody->angularDrag;
    m_Rigidbody->SetCenterOfMass(m_CentreOfMassOffset);
    gearbox.Reset();
}

// A real car crumples. This one would rear up at a wall, slam its tail on the road and be vaulted into the air.
void CarController::OnCollisionEnter(const Collision&) {
    const Vec3 spin = m_Rigidbody->AngularVelocity();
    // Yaw is kept and the rest is shortened as one vector: a spin of (3, 2, 4) has a tumble of
    // length 5 and becomes (0.6, 2, 0.8).
    m_Rigidbody->SetAngularVelocity(ClampLength(spin.WithY(0), maxTumbleRate).WithY(spin.y));
}

void CarController::PlaceWheelMeshes(bool rearLocked) const {
    for (int wheel = 0; wheel < (rearLocked ? rearWheels[0] : wheelCount); ++wheel) {
        const Pose pose = m_WheelColliders[wheel]->WorldPose();
        m_WheelMeshes[wheel]->transform().SetPose(pose.position, pose.rotation);
    }
}

float CarController::LimitSteering(float steering) const {
    if (std::abs(steering) <= narrowestSteering) return steering;

    float limit;
    // Steering into a slide gets more lock than the speed would allow, so that the driver can
    // catch the car.
    if (Sliding && std::abs(slidingAngle) > counterSteerDegrees && Sign(slidingAngle) == Sign(steering)) {
        limit = CurrentSpeed < ConvertSpeed(fullCounterSteerSpeed) ? 1 : fastCounterSteer;
    } else {
        // Wheels that already stand further out are not pulled back.
        limit = std::max({1 - InverseLerp(0, ConvertSpeed(narrowestSteeringSpeed), CurrentSpeed), narrowestSteering,
                          std::abs(m_SteerAngle) / m_MaximumSteerAngle});
    }
    // The limit holds for both sides. With CurrentSpeed at three quarters of the narrowing speed
    // it is 0.25, but wheels already at 12 of 30 degrees raise it to 0.4.
    return Clamp(steering, -limit, limit);
}

void CarController::TurnFrontWheels(float steering) {
    const float wanted = steering * m_MaximumSteerAngle;
    const float turn = remoteSteerDegreesPerSecond * Time::step;
    if (!multiplayerControlled) {
        m_SteerAngle = wanted;
    } else if (steering == 0) {
        m_SteerAngle = MoveTowards(m_SteerAngle, 0, turn);
    } else {
        // With a step of 0.02 s the angle moves 4 degrees at a time: towards 10 it goes 0, 4, 8,
        // 10. Wheels standing further out than the wanted angle are brought within it at once.
        m_SteerAngle = Clamp(m_SteerAngle + Sign(steering) * turn, -std::abs(wanted), std::abs(wanted));
    }
    for (int wheel : frontWheels) m_WheelColliders[wheel]->steerAngle = m_SteerAngle;
}

void CarController::SteerHelper() {
    // In the air m_OldRotation is not refreshed, so the first grounded step measures the turn
    // since the wheels left the road.
    if (!std::ranges::all_of(m_WheelColliders, [](const Wheel* wheel) { return wheel->IsGrounded(); })) return;

    const float yaw = transform().EulerAngles().y;
    // A turn of 2 degrees with a helper of 0.5 swings the velocity by 1 degree. Going from 359 to
    // 1 reads as -358 and is passed over.
    const float turn = yaw - std::exchange(m_OldRotation, yaw);
    if (std::abs(turn) < helpedDegreesPerStep)
        m_Rigidbody->SetVelocity(Quat::Yaw(turn * m_SteerHelper) * m_Rigidbody->Velocity());
}

void CarController::ApplyDrive() {
    if (brakeInput == 0) Reversing = false;
    if (!multiplayerControlled) ApplyPedals();
    // Comes after ApplyPedals, which may have just turned the footbrake into reverse.
    brakingForwards = brakeInput > 0 && !Reversing;
}

void CarController::ApplyPedals() {
    const bool hasFuel = vehicleInfo->GetFuel() > 0;
    DriveWheels(hasFuel ? gearbox.Torque() * accelInput : 0);

    if (!selfDrive) {
        const float offHeading = SignedAngle(transform().Forward(), m_Rigidbody->Velocity(), transform().Up());
        slidingAngle = Sliding ? offHeading : 0;
        // Rolling forwards, the footbrake brakes and the accelerator's torque stays on. Otherwise
        // the same pedal becomes the reverse throttle below and replaces that torque. A
        // self-driving car skips this choice, so its footbrake always means reverse.
        if (std::abs(offHeading) < headingDegrees && CurrentSpeed > ConvertSpeed(leastBrakingSpeed))
            return SetBrakeTorque(brakeInput * m_BrakeTorque);
    }
    if (brakeInput > 0) {
        DriveWheels(hasFuel ? -brakeInput * m_ReverseTorque : 0);
        // Without fuel the car does not count as reversing, and brakingForwards becomes true
        // instead.
        Reversing = hasFuel;
    }
}

void CarController::ApplyHandbrake(float steering) const {
    // The factor is so large that even a light pull locks the rear wheels.
    for (int wheel : rearWheels)
        m_WheelColliders[wheel]->brakeTorque = handBrakeInput * std::numeric_limits<float>::max();

    // The front wheels pull the car through a handbrake turn.
    if (steering == 0 || !IsPlayerDriven() || CurrentSpeed <= ConvertSpeed(leastBrakingSpeed)) return;
    // This also drives the front wheels of a rear-wheel drive car, with the accelerator released
    // too. DriveWheels sets them back to zero.
    for (int wheel : frontWheels) m_WheelColliders[wheel]->motorTorque = gearbox.Torque();
}

void CarController::CapSpeed() const {
    const float cap = Reversing ? topReversingSpeed : m_Topspeed;
    if (CurrentSpeed > ConvertSpeed(cap))
        m_Rigidbody->SetVelocity(Normalized(m_Rigidbody->Velocity()) * cap / UnitsPerMetrePerSecond());
}

void CarController::AddDownForce() const {
    // Pushes along the car's own down axis, not the world's, and grows with speed.
    m_Rigidbody->AddForce(-transform().Up() * m_Downforce * Length(m_Rigidbody->Velocity()));
}

void CarController::CheckForWheelSpin() {
    const PlayerData& settings = *PlayerData::Instance();
    for (int wheel = 0; wheel < wheelCount; ++wheel) {
        const Wheel::GroundContact& contact = m_WheelColliders[wheel]->Contact();
        WheelEffects& effects = *m_WheelEffects[wheel];
        // The larger of the two slips decides, so both a spinning and a sideways wheel count. One
        // step of grip restarts the wheel's clock.
        if (std::max(std::abs(contact.forwardSlip), std::abs(contact.sidewaysSlip)) < SlipLimit()) {
            slidingTime[wheel] = 0;
            if (effects.PlayingAudio()) effects.StopAudio();
            effects.EndSkidTrail(false);
            continue;
        }

        slidingTime[wheel] += Time::step;
        if (slidingTime[wheel] <= secondsToSkid) continue;
        if (!settings.GetBoolSetting(PlayerData::LowGraphics)) effects.EmitTyreSmoke();
        // One wheel sounds for the whole car. When it grips again and falls silent, another that
        // still slides can take over.
        if (settings.GetBoolSetting(PlayerData::Sound) && !AnySkidSoundPlaying()) effects.PlayAudio();
    }
    Sliding = std::ranges::max(slidingTime) > secondsToSlide;
}

void CarController::TractionControl() {
    for (int wheel = 0; wheel < wheelCount; ++wheel) {
        // The gearbox is adjusted once for each driven wheel, so twice a step with two-wheel
        // drive. Only forward slip of positive sign counts here.
        if (IsDriven(wheel))
            gearbox.AdjustTorque(!selfDrive && m_WheelColliders[wheel]->Contact().forwardSlip >= SlipLimit());
    }
}

void CarController::UpdateLights() const {
    brakingForwards ? vehicleInfo->ShowBrakeLights() : vehicleInfo->HideBrakeLights();
    Reversing ? vehicleInfo->ShowReverseLights() : vehicleInfo->HideReverseLights();
}

// While braking forwards, wheels count as slipping from 0.1 on, whatever m_SlipLimit says.
float CarController::SlipLimit() const {
    return brakingForwards ? brakingSlipLimit : m_SlipLimit;
}

bool CarController::IsDriven(int wheel) const {
    // Each axle is ruled out by the opposite drive type, so a type that is neither front nor rear
    // drives all four wheels.
    return m_CarDriveType != (wheel < rearWheels[0] ? CarDriveType::RearWheelDrive : CarDriveType::FrontWheelDrive);
}

void CarController::DriveWheels(float torque) const {
    for (int wheel = 0; wheel < wheelCount; ++wheel)
        m_WheelColliders[wheel]->motorTorque = IsDriven(wheel) ? torque : 0;
}

void CarController::SetBrakeTorque(float torque) const {
    for (Wheel* wheel : m_WheelColliders) wheel->brakeTorque = torque;
}

}  // namespace corvadine
