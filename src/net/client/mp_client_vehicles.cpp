/*
 * Keeps vehicles in step with the server: who sits where, who drives, siren, fuel and position.
 * Entering, leaving and siren changes are only requested here, and the matching update in
 * OnVehicleUpdate is what alters the slot. A slot in vehiclesList outlives the car that shows it,
 * so state is stored in the slot first and shown only if there is a car. Authority decides whose
 * positions count: while this client holds it, the server's are ignored unless they carry a reset.
 */
#include "core/game_manager.h"
#include "hud/status/stats_ui.h"
#include "net/client/mp_client.h"
#include "net/sync/mp_vehicles_streamer.h"
#include "net/wire/vehicle_messages.h"
#include "platform/base/lists.h"
#include "world/vehicles/police_siren.h"

namespace corvadine {
namespace {

using UpdateType = NetMsg_VehicleUpdate::Type;

constexpr int driverSeat = 0;
/// How long a seat check waits in all for its vehicles to be created.
constexpr float seatCheckSeconds = 10;

Bytes UpdateMessage(UpdateType type, VehicleUpdateInfo entry) {
    return NetMsg_VehicleUpdate{type, {std::move(entry)}}.CustomSerialize();
}

/// A vehicle that is not shown catches up when it is streamed in.
void ShowDriver(const MPVehicleInfo& slot, bool driven) {
    VehicleInfo* vehicle = slot.spawnedCar;
    if (!vehicle || !vehicle->IsLive()) return;
    driven ? vehicle->PrepareForMultiplayerDrive() : vehicle->ClearAfterMultiplayerDrive();
    vehicle->PowerEngine(driven);
}

// The code is kept even when no car is shown. Codes between off and horn stand for siren types
// counted from 0, so code 1 starts type 0.
void SetSiren(MPVehicleInfo& slot, int code) {
    slot.siren = code;
    PoliceSiren* siren = slot.spawnedCar ? slot.spawnedCar->policeSiren.get() : nullptr;
    if (!siren) return;

    if (code == VehicleUpdateInfo::sirenOff) {
        siren->StopSiren(false);
    } else if (code < VehicleUpdateInfo::sirenHorn) {
        siren->SetSirenType(static_cast<PoliceSiren::SirenType>(code - 1));
        siren->StartSiren();
    } else if (code == VehicleUpdateInfo::sirenHorn) {
        siren->SirenHorn();
    }
}

void SetFuel(MPVehicleInfo& slot, float fuel) {
    slot.SetFuel(fuel);
    if (!slot.spawnedCar) return;
    // The display below is refreshed even for a shown car, except for police helicopters, and for
    // other police vehicles when the player is a cop. A cop in a civilian car still sees the fuel.
    slot.spawnedCar->SetFuel(fuel);

    const bool isCop = GameManager::Instance()->playerTeam == GameManager::Cop;
    if (slot.IsPoliceVehicle() && (slot.IsHelicopter() || isCop)) return;
    StatsUI::Instance()->ShowCarFuel();
    StatsUI::Instance()->UpdateCarFuel(slot.Fuel());
}

/// Ignores nobody, and a seat that the model does not have.
void Seat(MPPlayersList& players, int player, MPVehicleInfo& slot, int seat) {
    if (!IsPlayerId(player) || !HasIndex(slot.seats, seat)) return;
    // The id is stored plus one because 0 means on foot. Vehicle 0 is kept as 1.
    players.Player(player).inVehicle = slot.vehicleId + 1;
    slot.seats[seat] = player;
}

void Unseat(MPPlayersList& players, int player, MPVehicleInfo& slot, int seat) {
    // The seat is freed below even if the message names no valid player.
    if (IsPlayerId(player)) {
        players.Player(player).inVehicle = 0;
        players.Player(player).lastVehicleExit = Time::Now();
    }
    if (HasIndex(slot.seats, seat)) slot.seats[seat] = 0;
    // Only the driver's leaving silences the siren and stops the engine. A passenger changes
    // nothing but his seat.
    if (seat != driverSeat) return;
    SetSiren(slot, VehicleUpdateInfo::sirenOff);
    ShowDriver(slot, false);
}

// The index in the list is the seat number. An entry of nobody leaves its seat as it was, so
// whoever needs the others emptied must clear the seats first, as UpdatedVehicleInfoCheck does.
void SeatAll(MPPlayersList& players, const std::vector<int>& occupants, MPVehicleInfo& slot) {
    for (int seat = 0; seat < Count(occupants); ++seat) Seat(players, occupants[seat], slot, seat);
}

}  // namespace

// The id must be that of a known vehicle, as the slot is used without a check. The same holds when
// streaming out.
void MPClient::OnVehicleStreamedIn(int vehicleId) {
    const MPVehicleInfo& slot = *vehiclesList.Vehicle(vehicleId);
    ShowDriver(slot, slot.HasDriver());
    // The next update for this vehicle ends the measurement in OnVehicleUpdate. Streaming in
    // another vehicle before then starts it over.
    pingRequest = {vehicleId, Time::Now()};
    SendClientMessage(ClientCommand::VehicleStreamedIn, vehicleId);
    PlaceOccupantsOnMap(slot);
}

void MPClient::OnVehicleStreamedOut(int vehicleId) {
    MPVehicleInfo& slot = *vehiclesList.Vehicle(vehicleId);
    slot.spawnedCar->ClearAfterMultiplayerDrive();
    // Giving up authority lets OnVehiclePosition accept the server's positions again, now that
    // there is no car here to report on.
    slot.SetAuthority(0);
    SendClientMessage(ClientCommand::VehicleStreamedOut, vehicleId);
    PlaceOccupantsOnMap(slot);
}

void MPClient::PlaceOccupantsOnMap(const MPVehicleInfo& slot) const {
    const VehicleInfo* vehicle = slot.spawnedCar;
    // Slot and car are read with the same seat number, so their seats must match in number and
    // order.
    for (int seat = 0; vehicle && seat < Count(slot.seats); ++seat) {
        if (slot.seats[seat] != 0)
            playersList.Player(slot.seats[seat])
                .PlaceMapDot(vehicle->seats[seat]->position(), vehicle->object().IsActive());
    }
}

void MPClient::OnPlayerEnterVehicle(const VehicleInfo& vehicle, int seat) {
    if (const MPVehicleInfo* slot = vehicle.NetworkRecord())
        SendToServer(UpdateMessage(UpdateType::Enter, {.vehicleId = slot->vehicleId, .seat = seat}),
                     NetChannel::ReliableInOrderObjects);
}

void MPClient::OnPlayerExitVehicle(const VehicleInfo& vehicle) {
    if (const MPVehicleInfo* slot = vehicle.NetworkRecord())
        SendToServer(UpdateMessage(UpdateType::Exit, {.vehicleId = slot->vehicleId}),
                     NetChannel::ReliableInOrderObjects);
}

void MPClient::SendVehicleSirenChange(int vehicleId, int sirenType) {
    // Only the client that holds authority may report the siren, so passengers and onlookers send
    // nothing.
    if (const MPVehicleInfo* slot = vehiclesList.Vehicle(vehicleId); slot && slot->Authority() == 1)
        SendToServer(UpdateMessage(UpdateType::Siren, {.vehicleId = vehicleId, .siren = sirenType}),
                     NetChannel::ReliableInOrderObjects);
}

void MPClient::OnVehiclesCreated(const NetMsg_CreateVehicle& vehicles) {
    for (const VehicleSpawnInfo& info : vehicles.vehicleInfo) {
        // A vehicle already in the list is skipped, so a repeated message does not create it
        // twice.
        if (vehiclesStreamer && !vehiclesList.IsValidVehicle(info.vehicleId)) vehiclesStreamer->SpawnVehicle(info);
    }
}

void MPClient::OnVehicleUpdate(const NetMsg_VehicleUpdate& update) {
    // Apart from the seat check, an update concerns one vehicle, and the list must hold at least
    // one entry.
    const VehicleUpdateInfo& entry = update.updateInfo.front();
    MPVehicleInfo* slot = vehiclesList.Vehicle(entry.vehicleId);
    if (!slot) return;
    if (pingRequest && pingRequest->vehicleId == entry.vehicleId) {
        // Seconds become milliseconds: sent at 8.00 and answered at 8.05 gives about 50.
        serverPing = static_cast<int>((Time::Now() - pingRequest->start) * 1000);
        pingRequest.reset();
    }

    switch (update.updateType) {
    case UpdateType::Enter:
        Seat(playersList, entry.playerId, *slot, entry.seat);
        if (entry.seat == driverSeat) {
            // A new driver settles authority at once: it is gained if the driver is this player
            // and lost otherwise. A passenger getting in leaves it alone.
            slot->SetAuthority(entry.playerId == myPlayerId);
            ShowDriver(*slot, true);
        }
        return PlaceOccupantsOnMap(*slot);
    case UpdateType::Exit: return Unseat(playersList, entry.playerId, *slot, entry.seat);
    case UpdateType::FullState:
        SeatAll(playersList, entry.seats, *slot);
        if (!entry.seats.empty() && entry.seats[driverSeat] != 0) ShowDriver(*slot, true);
        slot->SetAuthority(entry.authority);
        return SetSiren(*slot, entry.siren);
    case UpdateType::Siren: return SetSiren(*slot, entry.siren);
    case UpdateType::Authority: return slot->SetAuthority(entry.authority);
    // Fuel travels in tenths, so 425 means 42.5.
    case UpdateType::Fuel: return SetFuel(*slot, static_cast<float>(entry.fuel) / 10);
    case UpdateType::SeatCheck: Run(UpdatedVehicleInfoCheck(update.updateInfo));
    }
}

void MPClient::OnVehiclePosition(const VehiclePositionInfo& record) {
    MPVehicleInfo* slot = vehiclesList.Vehicle(record.forVehicle);
    if (!slot) return;
    if (slot->Authority()) {
        // The holder of authority moves the car himself, and the server's copy would pull it back.
        // A reset is the server's way to take control, so authority is dropped before the position
        // is used.
        if (!record.Has(VehiclePositionInfo::Reset)) return;
        slot->SetAuthority(0);
    }
    if (!slot->AddPosition(record, Time::Now())) return;

    // Occupants move with the vehicle, so its position is copied to them. Empty seats fail the
    // connection check.
    for (int occupant : slot->seats) {
        if (!playersList.IsConnected(occupant)) continue;
        PlayerPositionInfo& whereabouts = playersList.Player(occupant).CurrentPosition();
        whereabouts.position = record.position;
        whereabouts.lastUpdate = Time::Now();
        whereabouts.timestamp = 0;
    }
}

// The entries are taken by value because the routine pauses and outlives the message they came in.
Routine MPClient::UpdatedVehicleInfoCheck(std::vector<VehicleUpdateInfo> entries) {
    float patience = seatCheckSeconds;
    for (const VehicleUpdateInfo& entry : entries) {
        while (!vehiclesList.IsValidVehicle(entry.vehicleId)) {
            // The patience is shared by all entries: if the first vehicle takes 6 seconds to
            // appear, the rest have 4 between them. When it runs out the remaining entries are
            // dropped, while those already handled stay.
            patience -= Time::Delta();
            if (patience <= 0) co_return;
            co_await NextFrame();
        }
        // Looked up only after the wait, since the slot does not exist before the vehicle is
        // valid.
        MPVehicleInfo& slot = *vehiclesList.Vehicle(entry.vehicleId);
        std::ranges::fill(slot.seats, 0);
        SeatAll(playersList, entry.seats, slot);
        slot.NewestPosition().lastUpdate = Time::Now();
    }
}

}  // namespace corvadine
