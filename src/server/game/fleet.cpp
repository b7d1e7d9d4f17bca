/*
 * Owns the city's vehicles: where they are, who sits in them, their fuel and sirens, and which
 * client has authority over each. That client's records move the vehicle in OnRecord; a driver
 * gains authority in Enter and keeps it for a while after Exit, so that the car can roll to a
 * stop. Update burns fuel, withdraws authority from vehicles at rest and puts lost ones back. A
 * vehicle's id is its index in `vehicles`, and 0 marks a free seat or an authority that nobody
 * holds.
 */
#include "server/game/fleet.h"

#include <algorithm>
#include <utility>

#include "content/plan/island.h"
#include "content/plan/places.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "server/game/wanted.h"

namespace corvadine::server {
namespace {

using Type = NetMsg_VehicleUpdate::Type;

// Percent of a tank.
constexpr float leastStartingFuel = 50;
constexpr float canisterFuel = 15;
// At top revs a full tank lasts 100 / 0.4 = 250 seconds, and a canister adds 37.5.
constexpr float mostFuelPerSecond = 0.4f;

/// On the scale of a record's `revs`: below the first a car burns no less fuel, and above the second no more.
constexpr float idlingRevs = 100;
constexpr float topRevs = 6000;

/// A client stops uploading a vehicle soon after it has come to rest.
constexpr float restingSeconds = 1;
constexpr float sunkenSeconds = 10;
constexpr float abandonedSeconds = 900;

int FuelTenths(const Vehicle& vehicle) {
    // Fuel is compared and sent in tenths of a percent, so 63.27 becomes 633, and changes too
    // small to alter that are not sent.
    return RoundToInt(vehicle.fuel * 10);
}

}  // namespace

bool Vehicle::IsEmpty() const {
    return std::ranges::all_of(seats, [](int occupant) { return occupant == 0; });
}

Fleet::Fleet(Roster& roster, RandomSource& random) : roster(roster), random(random) {
    for (const plan::ParkedVehicle& parked : plan::ParkedVehicles()) {
        const VehicleModelInfo* model = FindVehicleModel(parked.modelId);
        // No client could show it.
        if (!model) {
            LogError("a vehicle is parked at ({}, {}) with the model {}, which vehicleModels lacks",
                     parked.spot.position.x, parked.spot.position.z, parked.modelId);
            continue;
        }
        // Taken from the count of vehicles made so far and not from the place in the plan, so that
        // a skipped entry leaves no gap between id and index.
        const int id = Count(vehicles);
        const VehiclePositionInfo pose{
            .forVehicle = id, .position = parked.spot.position, .rotation = parked.spot.Rotation()};
        vehicles.push_back({.info = {id, parked.modelId, parked.colour, pose},
                            .model = model,
                            .seats = std::vector<int>(model->seats),
                            .fuel = random.Range(leastStartingFuel, Vehicle::fullTank)});
    }
}

Vehicle* Fleet::Find(int vehicleId) {
    // Ids come from clients, so one out of range must give null and not reach past the list.
    return HasIndex(vehicles, vehicleId) ? &vehicles[vehicleId] : nullptr;
}

Vehicle* Fleet::VehicleOf(const Player& player) {
    const auto found =
        std::ranges::find_if(vehicles, [&](const Vehicle& vehicle) { return Contains(vehicle.seats, player.id); });
    return found == vehicles.end() ? nullptr : &*found;
}

Vehicle* Fleet::DrivenBy(const Player& player) {
    Vehicle* vehicle = VehicleOf(player);
    return vehicle && vehicle->Driver() == player.id ? vehicle : nullptr;
}

void Fleet::Introduce(Player& player) {
    NetMsg_CreateVehicle batch;
    NetMsg_VehicleUpdate occupied{Type::SeatCheck};
    for (const Vehicle& vehicle : vehicles) {
        batch.vehicleInfo.push_back(vehicle.info);
        // A batch goes out when it is full or the last vehicle is in it, and the exchange leaves
        // an empty one for the next round. If the vehicles fill the last batch exactly, no empty
        // message follows.
        if (batch.vehicleInfo.size() == NetMsg_CreateVehicle::maxEntries || &vehicle == &vehicles.back()) {
            roster.Send(player, std::exchange(batch, {}));
        }
        if (vehicle.IsEmpty()) continue;
        occupied.updateInfo.push_back({.vehicleId = vehicle.info.vehicleId, .seats = vehicle.seats});
    }
    // Seats are sent after the vehicles they refer to, and left out altogether when nobody is
    // seated.
    if (!occupied.updateInfo.empty()) roster.Send(player, occupied);
}

void Fleet::OnUpdate(Player& player, const NetMsg_VehicleUpdate& update) {
    // Only the first entry is read, so the update must hold at least one.
    const VehicleUpdateInfo& entry = update.updateInfo.front();
    Vehicle* vehicle = Find(entry.vehicleId);
    if (!vehicle) return;
    switch (update.updateType) {
    case Type::Enter: return Enter(player, *vehicle, entry.seat);
    case Type::Exit: return Exit(player, *vehicle);
    case Type::Siren: return SetSiren(player, *vehicle, entry.siren);
    default: return;
    }
}

bool Fleet::OnRecord(const Player& player, const VehiclePositionInfo& record) {
    Vehicle* vehicle = Find(record.forVehicle);
    // Records from anyone but the holder of authority are dropped, such as late ones from a former
    // driver. Reset is the server's own word, sent by PutBack, and is not taken from a client.
    if (!vehicle || vehicle->authority != player.id || record.Has(VehiclePositionInfo::Reset)) return false;
    vehicle->info.currentPosition = record;
    vehicle->secondsSinceRecord = 0;
    // The riders are moved along with the vehicle, so that checks of their distance or sight use
    // where it is now.
    for (int occupant : vehicle->seats) {
        Player* rider = roster.Find(occupant);
        if (rider && rider->lastRecord) rider->lastRecord->position = record.position;
    }
    return true;
}

void Fleet::OnStreamedIn(Player& player, int vehicleId) {
    const Vehicle* vehicle = Find(vehicleId);
    if (!vehicle) return;
    const VehicleUpdateInfo state{.vehicleId = vehicleId,
                                  .authority = vehicle->authority == player.id,
                                  .seats = vehicle->seats,
                                  .siren = vehicle->siren};
    roster.Send(player, NetMsg_VehicleUpdate{Type::FullState, {state}});
}

void Fleet::OnStreamedOut(const Player& player, int vehicleId) {
    Vehicle* vehicle = Find(vehicleId);
    // A client that no longer shows the vehicle cannot simulate it, so authority lapses without a
    // message. The driver is excepted, as he needs it for as long as he sits at the wheel.
    if (vehicle && vehicle->authority == player.id && vehicle->Driver() != player.id) vehicle->authority = 0;
}

void Fleet::OnCanister(Player& player) {
    Vehicle* vehicle = DrivenBy(player);
    // The driver is checked first, so that a canister used outside a vehicle is not spent.
    if (vehicle && player.inventory.Use(SpecialItem::Fuel)) vehicle->AddFuel(canisterFuel);
}

void Fleet::Release(Player& player) {
    for (Vehicle& vehicle : vehicles) {
        // Exit does nothing where he has no seat. It leaves authority alone, and he may hold that
        // over a vehicle he got out of earlier, hence the separate check.
        Exit(player, vehicle);
        if (vehicle.authority == player.id) WithdrawAuthority(vehicle);
    }
}

void Fleet::Update(float elapsedSeconds) {
    const bool reportFuel = fuelReports.Passed(elapsedSeconds);
    for (Vehicle& vehicle : vehicles) {
        vehicle.secondsSinceRecord += elapsedSeconds;
        // The cases are tried in this order: a driven vehicle is neither lost nor at rest, however
        // long its records have been missing, and a lost one is put back before the shorter
        // resting time can claim it.
        if (Player* driver = roster.Find(vehicle.Driver())) {
            BurnFuel(vehicle, *driver, elapsedSeconds);
            if (reportFuel && FuelTenths(vehicle) != vehicle.toldFuel) TellFuel(vehicle, *driver);
        } else if (IsLost(vehicle)) {
            PutBack(vehicle);
        } else if (vehicle.secondsSinceRecord > restingSeconds) {
            WithdrawAuthority(vehicle);
        }
    }
}

void Fleet::Enter(Player& player, Vehicle& vehicle, int seat) {
    // The old seat is given up even if the new one is then refused. This keeps a player in one
    // seat at most, which VehicleOf relies on when it stops at the first match.
    if (Vehicle* previous = VehicleOf(player)) Exit(player, *previous);
    if (!player.IsAlive() || !HasIndex(vehicle.seats, seat) || vehicle.seats[seat] != 0) {
        // Refused when he is dead, or the seat does not exist or is taken. His client is told to
        // get out, so that it does not go on showing him inside.
        return roster.Tell(player, ServerCommand::ExitVehicle);
    }
    vehicle.seats[seat] = player.id;
    roster.BroadcastInCity(NetMsg_VehicleUpdate{
        Type::Enter, {{.playerId = player.id, .vehicleId = vehicle.info.vehicleId, .seat = seat}}});
    if (vehicle.Driver() != player.id) return;

    vehicle.authority = player.id;
    // Sent at once, so that the new driver need not wait until the fuel next changes by a tenth.
    TellFuel(vehicle, player);
    if (vehicle.model->police) MakeWanted(roster, player, WantedFor::takingPoliceVehicle);
}

void Fleet::Exit(const Player& player, Vehicle& vehicle) {
    const int seat = IndexOf(vehicle.seats, player.id);
    if (seat < 0) return;
    // Must be asked before the seat is cleared below, after which he would no longer count as the
    // driver.
    if (vehicle.Driver() == player.id) {
        vehicle.siren = VehicleUpdateInfo::sirenOff;
        // Starts the resting time anew, so that his client keeps authority for at least a second
        // and can report the car rolling on.
        vehicle.secondsSinceRecord = 0;
    }
    vehicle.seats[seat] = 0;
    roster.BroadcastInCity(
        NetMsg_VehicleUpdate{Type::Exit, {{.playerId = player.id, .vehicleId = vehicle.info.vehicleId, .seat = seat}}});
}

void Fleet::SetSiren(const Player& player, Vehicle& vehicle, int siren) {
    if (vehicle.Driver() != player.id || !vehicle.model->police || siren > VehicleUpdateInfo::sirenHorn) return;
    // The horn is passed on but not stored, so a player who streams the vehicle in later gets the
    // lasting state of the siren.
    if (siren != VehicleUpdateInfo::sirenHorn) vehicle.siren = siren;
    roster.BroadcastInCity(NetMsg_VehicleUpdate{Type::Siren, {{.vehicleId = vehicle.info.vehicleId, .siren = siren}}});
}

void Fleet::WithdrawAuthority(Vehicle& vehicle) {
    // The field is cleared even if the holder has left and there is nobody to tell.
    if (Player* holder = roster.Find(std::exchange(vehicle.authority, 0))) {
        roster.Tell(*holder, ServerCommand::AuthorityWithdrawn, vehicle.info.vehicleId);
    }
}

void Fleet::BurnFuel(Vehicle& vehicle, const Player& driver, float elapsedSeconds) {
    // These two are shown no gauge.
    if (vehicle.model->IsHelicopter() || (vehicle.model->police && driver.IsCop())) return;
    // Consumption follows the revs: 3000 of 6000 burns 0.2 percent a second, and idling at 100
    // about 0.007.
    vehicle.AddFuel(-elapsedSeconds * mostFuelPerSecond * Clamp(vehicle.State().revs, idlingRevs, topRevs) / topRevs);
}

void Fleet::TellFuel(Vehicle& vehicle, Player& driver) {
    vehicle.toldFuel = FuelTenths(vehicle);
    roster.Send(driver,
                NetMsg_VehicleUpdate{Type::Fuel, {{.vehicleId = vehicle.info.vehicleId, .fuel = vehicle.toldFuel}}});
}

/// Without this the city would slowly run out of vehicles.
bool Fleet::IsLost(const Vehicle& vehicle) const {
    // Without a current position it has not moved since it was parked or put back, so there is
    // nothing to undo.
    if (!vehicle.info.currentPosition || !vehicle.IsEmpty()) return false;
    const Vec3 place = vehicle.State().position;
    // A sunken vehicle goes back after 10 seconds even while players watch; on land it takes 900
    // seconds and nobody in sight of it.
    if (place.y < plan::seaLevel) return vehicle.secondsSinceRecord > sunkenSeconds;
    const auto isWatching = [place](const Player* player) { return Roster::CanSee(*player, place); };
    return vehicle.secondsSinceRecord > abandonedSeconds && std::ranges::none_of(roster.All(), isWatching);
}

void Fleet::PutBack(Vehicle& vehicle) {
    // Clearing this also stops IsLost from choosing the vehicle again on the next update.
    vehicle.info.currentPosition.reset();
    vehicle.authority = 0;
    vehicle.fuel = random.Range(leastStartingFuel, Vehicle::fullTank);
    VehiclePositionInfo record = vehicle.info.spawnPosition;
    // Clients get an ordinary position record for the parking place, and the Reset action marks it
    // as a return and not a movement.
    record.actions = VehiclePositionInfo::Reset;
    roster.BroadcastInCity(NetMsg_IdentitiesPosUpdate{.vehiclesPositions = {record}});
}

}  // namespace corvadine::server
