/*
 * Samples what this client has to report once per upload interval and sends it in one message: its
 * player when on foot, its grenades and the vehicles whose Authority() is 1. Player and vehicle
 * samples are compared with the last values kept, and an unchanged state is repeated for a few
 * ticks before it falls silent. The player's last values live in this component, a vehicle's in
 * the newest record of its slot. Records carry the teleport mark until ServerTeleportConfirmation
 * clears the toggle.
 */
#include "net/sync/mp_client_positions_update.h"

#include "core/multiplayer.h"
#include "net/client/mp_client.h"
#include "net/wire/position_message.h"
#include "platform/physics/rigid_body.h"
#include "player/character/character_info.h"
#include "player/movement/fp_camera_look.h"
#include "player/movement/fp_controller.h"
#include "player/player_controller.h"
#include "player/player_position.h"
#include "player/weapons/grenade.h"
#include "world/vehicles/car_controller.h"
#include "world/vehicles/vehicle_info.h"

namespace corvadine {
namespace {

/// Ticks in a row in which a state is sent although it has not changed.
constexpr int maxThresholdEvade = 10;

// What counts as a change: squared metres, and degrees.
constexpr float moveThreshold = 0.01f;
// As squares these are short distances: 0.01 is 10 cm for a player, and 0.1 about 32 cm for a
// vehicle.
constexpr float vehicleMoveThreshold = 0.1f;
constexpr float rotationThreshold = 1;
constexpr float leastRevs = 0.01f;

/// Counts the ticks without a change, and says whether this one is still sent.
bool IsWorthSending(int& thresEvades, bool changed) {
    // A change resets the count to 0. The next nine unchanged ticks, counted 1 to 9, are still
    // sent; at 10 the count stays put and sending stops until something changes.
    thresEvades = changed ? 0 : std::min(thresEvades + 1, maxThresholdEvade);
    return thresEvades < maxThresholdEvade;
}

std::uint8_t ActionsOf(const CarController& car) {
    using enum VehiclePositionInfo::Flag;
    std::uint8_t actions = 0;
    // An angle of exactly 0 sets neither steering flag.
    if (car.CurrentSteerAngle() < 0) actions |= SteeringLeft;
    if (car.CurrentSteerAngle() > 0) actions |= SteeringRight;
    if (car.Reversing) actions |= Reversing;
    if (car.BrakeInput() > 0) actions |= Braking;
    if (car.HandBrakeInput() > 0) actions |= Handbrake;
    return actions;
}

}  // namespace

void MPClientPositionsUpdate::ServerTeleportConfirmation() {
    // Clearing the toggle ends the marked records, and the higher index lets MarkTeleport
    // recognise the first record of the next teleport.
    playerCharacterInfo->mpTeleportToggle = false;
    ++teleportIndex;
}

void MPClientPositionsUpdate::Start() {
    playerCharacterInfo = Multiplayer::Instance()->playerCharacterInfo;
    MPClient::Instance()->clientPositionsUpdate = this;
}

void MPClientPositionsUpdate::LateUpdate() {
    if (Time::Now() - lastPositionsUpdate < positionsUpdateRate) return;
    lastPositionsUpdate = Time::Now();
    // The interval has already been restarted, so ticks pass at the same pace while the player is
    // not spawned.
    if (!Multiplayer::Instance()->isSpawned) return;

    MPClient& client = *MPClient::Instance();
    NetMsg_IdentitiesPosUpdate msg{.otherPositions = SampleGrenades()};
    if (const auto record = SamplePlayer()) msg.playersPositions.push_back(*record);
    for (int id = 0; id < MPVehiclesList::Count(); ++id) {
        MPVehicleInfo* slot = client.vehiclesList.Vehicle(id);
        if (!slot || slot->Authority() != 1 || !slot->spawnedCar) continue;
        if (const auto record = SampleVehicle(*slot)) msg.vehiclesPositions.push_back(*record);
    }
    if (!msg.IsEmpty()) client.SendPositionsUpdate(msg);
}

std::optional<PlayerPositionInfo> MPClientPositionsUpdate::SamplePlayer() {
    if (Multiplayer::Instance()->inVehicle) return std::nullopt;
    CharacterInfo& character = *playerCharacterInfo;
    const Vec3 feet = PlayerPosition::Instance()->GetPlayerPosition(true);
    const float heading = PlayerPosition::Instance()->GetPlayerRotation();
    const float aim = PlayerController::Instance()->fP_CameraLook->rotationY;
    // A heading that wraps from 359.8 to 0.1 would read as a change of 359.7 degrees, which only
    // causes one more record.
    const bool changed =
        character.IsCrouching() != lastCrouchStatus || SqrDistance(myLastPosition, feet) > moveThreshold ||
        std::abs(heading - myLastRotation) > rotationThreshold || std::abs(aim - myLastAim) > rotationThreshold;
    if (!IsWorthSending(thresEvades, changed)) return std::nullopt;
    // These move only with a record that is sent. Once sending has stopped, a slow creep therefore
    // adds up against the same place until it passes the threshold.
    myLastPosition = feet;
    myLastRotation = heading;
    myLastAim = aim;
    lastCrouchStatus = character.IsCrouching();

    PlayerPositionInfo record{.position = feet,
                              .rotation = heading,
                              .aim = static_cast<int>(aim),
                              .timestamp = MPClient::Instance()->currentLocalTime};
    // The shift turns the gait into its flag, so the values of MovementType must follow the order
    // of the flag bits from Idle upwards.
    record.movementType = PlayerPositionInfo::Idle << static_cast<int>(character.CurrentMovement());
    // The toggle is consumed only when a record is really made, so a jump during a silent tick
    // waits for the next one and is then reported once.
    if (std::exchange(character.mpJumpToggle, false)) record.movementType |= PlayerPositionInfo::Jump;
    if (lastCrouchStatus) record.movementType |= PlayerPositionInfo::Crouching;
    if (!character.fp_controller->IsGrounded()) record.movementType |= PlayerPositionInfo::InTheAir;
    if (character.mpTeleportToggle) MarkTeleport(record);
    return record;
}

void MPClientPositionsUpdate::MarkTeleport(PlayerPositionInfo& record) {
    // The first record for a new index drops its gait, jump and crouch flags; later ones for the
    // same teleport keep them.
    if (std::exchange(lastTeleportIndex, teleportIndex) < teleportIndex) record.movementType = 0;
    record.movementType |= PlayerPositionInfo::Teleport;
    // The time stamp is replaced by the teleport's index in hundredths, so index 7 travels as
    // 0.07.
    record.timestamp = static_cast<float>(teleportIndex) / 100;
}

std::optional<VehiclePositionInfo> MPClientPositionsUpdate::SampleVehicle(MPVehicleInfo& slot) {
    const VehicleInfo& vehicle = *slot.spawnedCar;
    const RigidBody& body = vehicle.Body();
    VehiclePositionInfo record{.forVehicle = slot.vehicleId,
                               .position = body.Position(),
                               .rotation = body.Rotation(),
                               .velocity = body.Velocity(),
                               .avelocity = body.AngularVelocity(),
                               .timestamp = MPClient::Instance()->currentLocalTime};
    // Actions and revs are filled in only for the vehicle that the player is in; any other keeps
    // their defaults.
    const bool isAboard = Multiplayer::Instance()->inVehicle == &vehicle;
    if (isAboard && vehicle.carController) {
        record.actions = ActionsOf(*vehicle.carController);
        record.revs = vehicle.carController->CurrentSpeed;
    } else if (isAboard) {
        record.revs = vehicle.Controller().Revs();
    }

    const VehiclePositionInfo& last = slot.NewestPosition();
    // The revs tested are those of the last record, not the new one, so the drop to zero is itself
    // sent before the vehicle can fall silent.
    const bool changed = (isAboard && slot.IsHelicopter()) || last.actions != record.actions || last.revs > leastRevs ||
                         SqrDistance(record.position, last.position) > vehicleMoveThreshold;
    if (!IsWorthSending(slot.thresEvades, changed)) return std::nullopt;
    // The sent record becomes the base of the next comparison. `last` refers to this same entry,
    // so `changed` has to be worked out before it is overwritten.
    slot.NewestPosition() = record;
    // A cursor still among older records is brought up to date, since this client's own sample is
    // now the newest state.
    if (slot.currentPosIndex != 0) slot.TeleportPosition(false);
    return record;
}

std::vector<OtherPositionsInfo> MPClientPositionsUpdate::SampleGrenades() {
    std::vector<OtherPositionsInfo> samples;
    // Grenades have no change test: each one in the list goes into every message, even when it
    // lies still.
    for (const Grenade* grenade : grenadesToSync) {
        const bool stuns = grenade->grenadeType == Grenade::GrenadeTypes::StunGrenade;
        samples.push_back({.type = stuns ? GrenadeKind::Stun : GrenadeKind::Frag,
                           .id = grenade->GetMultiplayerGrenadeId(),
                           .auth = grenade->GetMultiplayerPlayerId(),
                           .position = grenade->position(),
                           .rotation = grenade->transform().EulerAngles(),
                           .timestamp = MPClient::Instance()->currentLocalTime});
    }
    return samples;
}

}  // namespace corvadine
