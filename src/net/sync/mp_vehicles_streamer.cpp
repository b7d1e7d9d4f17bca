/*
 * Each step checks two slots for streaming and then drives all that have a vehicle. Stream
 * switches a vehicle on or off by its distance to the player, while Drive also carries the hidden
 * ones to their received poses, so that this distance stays right. A reset record forces a vehicle
 * out, and it cannot come back until the reset is cleared.
 */
#include "net/sync/mp_vehicles_streamer.h"

#include "core/multiplayer.h"
#include "core/profile/player_data.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_vehicle_identity.h"
#include "net/sync/vehicle_replay.h"
#include "net/wire/vehicle_messages.h"
#include "player/player_position.h"
#include "world/vehicles/vehicle_controller.h"

namespace corvadine {
namespace {

// The checks go round in turn, so with 100 slots each would be looked at every 50 steps.
constexpr int STREAM_PER_FRAME = 2;
constexpr float staleSeconds = 2;

/// Null unless the slot is filled and has its vehicle.
MPVehicleInfo* SlotWithVehicle(int id) {
    MPVehicleInfo* slot = MPClient::Instance()->vehiclesList.Vehicle(id);
    return slot && slot->spawnedCar ? slot : nullptr;
}

void StreamOut(const MPVehicleInfo& slot) {
    slot.spawnedCar->object().SetActive(false);
    // Stream measures from the object's own position, so a hidden vehicle must stand where its
    // newest record says.
    slot.spawnedCar->transform().SetPosition(slot.NewestPosition().position);
    MPClient::Instance()->OnVehicleStreamedOut(slot.vehicleId);
}

void Drive(MPVehicleInfo& slot) {
    Object& vehicle = slot.spawnedCar->object();
    const VehiclePositionInfo& newest = slot.NewestPosition();
    const bool reset = newest.Has(VehiclePositionInfo::Reset);

    if (!slot.Authority() || reset) {
        // At index 0 no further record waits to be played. With the newest over two seconds old,
        // only the engine is run down, and the occupants are not placed on the map.
        if (slot.currentPosIndex == 0 && Time::Now() - newest.lastUpdate > staleSeconds) return CoastVehicle(slot);
        // Streaming out makes the vehicle inactive, which sends it into the teleport branch below.
        if (reset && vehicle.IsActive()) StreamOut(slot);

        if (vehicle.IsActive() && !newest.compressed) {
            ReplayVehicle(slot, PlayerData::Instance()->GetBoolSetting(PlayerData::LegacySync));
        } else {
            // This also clears a reset, after which the vehicle may be streamed in again.
            slot.TeleportPosition(false);
            vehicle.transform().SetPose(newest.position, newest.rotation);
        }
    }
    MPClient::Instance()->PlaceOccupantsOnMap(slot);
}

}  // namespace

void MPVehiclesStreamer::SpawnVehicle(const VehicleSpawnInfo& info) {
    const Pose spawn{info.spawnPosition.position, info.spawnPosition.rotation};
    MPVehicleInfo& slot =
        MPClient::Instance()->vehiclesList.CreateVehicle(info.vehicleId, info.modelId, spawn, info.color);
    const VehicleTemplate* model = FindVehicleTemplate(allCarTemplates, info.modelId);
    // An unknown model leaves a slot without a vehicle, which SlotWithVehicle then filters out.
    if (!model) return;

    const VehiclePositionInfo& start = info.currentPosition ? *info.currentPosition : info.spawnPosition;
    // The newest record needs a pose before any update arrives, since StreamOut and Drive read it.
    slot.NewestPosition().position = start.position;
    slot.NewestPosition().rotation = start.rotation;

    VehicleInfo& vehicle = model->Make();
    // Sets the slot's spawnedCar, without which the streamer passes the slot over.
    vehicle.object().Get<MPVehicleIdentity>()->Initialize(slot);
    vehicle.transform().SetPose(start.position, start.rotation);
    vehicle.SetColor(slot.color);
    vehicle.Controller().multiplayerControlled = true;
}

void MPVehiclesStreamer::Validate(Wiring& wiring) const {
    wiring.RequireCount(allCarTemplates, vehicleModels.size(), "allCarTemplates");
    RequireTemplates(wiring, allCarTemplates, "allCarTemplates");
}

void MPVehiclesStreamer::Start() {
    MPClient::Instance()->vehiclesStreamer = this;
}

void MPVehiclesStreamer::StepUpdate() {
    for (int i = 0; i < STREAM_PER_FRAME; ++i) {
        if (MPVehicleInfo* slot = SlotWithVehicle(streamCount)) Stream(*slot);
        streamCount = (streamCount + 1) % MPVehiclesList::Count();
    }
    for (int id = 0; id < MPVehiclesList::Count(); ++id) {
        if (MPVehicleInfo* slot = SlotWithVehicle(id)) Drive(*slot);
    }
}

void MPVehiclesStreamer::Stream(MPVehicleInfo& slot) const {
    Object& vehicle = slot.spawnedCar->object();
    // While the local player is not spawned nothing is in range, so active vehicles are put away
    // as their turn comes.
    const bool inRange = Multiplayer::Instance()->isSpawned &&
                         SqrDistance(vehicle.position(), PlayerPosition::Instance()->position()) < streamDistance;
    if (vehicle.IsActive()) {
        if (!inRange) StreamOut(slot);
    } else if (inRange && !slot.NewestPosition().Has(VehiclePositionInfo::Reset)) {
        vehicle.SetActive(true);
        MPClient::Instance()->OnVehicleStreamedIn(slot.vehicleId);
    }
}

void MPVehiclesStreamer::SwitchNightLights(bool on) const {
    for (int id = 0; id < MPVehiclesList::Count(); ++id) {
        const MPVehicleInfo* slot = SlotWithVehicle(id);
        if (slot && slot->spawnedCar->EngineStarted())
            on ? slot->spawnedCar->ShowNightLights() : slot->spawnedCar->HideNightLights();
    }
}

}  // namespace corvadine
