/*
 * Encodes and decodes the announcement of vehicles and the later changes to them. An announcement
 * is a count and then entries that each hold one pose, or two if the vehicle has been moved. An
 * update starts with its type, which decides both the fields of an entry and whether a count comes
 * first, so `WriteEntry` and `ReadEntry` must treat each type alike. Entries with ids out of range
 * are dropped while reading.
 */
#include "net/wire/vehicle_messages.h"

#include <algorithm>

#include "net/model/ids.h"
#include "net/model/vehicle_models.h"

namespace corvadine {
namespace {

using Type = NetMsg_VehicleUpdate::Type;

// Coarser than the position message: tenths for the place and whole numbers for the angles, so an
// angle of 89.6 is sent as 90.
void WritePose(ByteWriter& writer, const VehiclePositionInfo& pose) {
    const Vec3 angles = pose.rotation.EulerAngles();
    writer.Position(pose.position, Scale::Tenths);
    writer.Short(RoundToInt(angles.x)).Short(RoundToInt(angles.y)).Short(RoundToInt(angles.z));
}

// The pose on the wire does not name its vehicle, so the caller passes the id that it has already
// read.
VehiclePositionInfo ReadPose(ByteReader& reader, int vehicleId) {
    return {.forVehicle = vehicleId,
            .position = reader.Position(Scale::Tenths),
            .rotation = Quat::Euler(reader.ScaledVector(Scale::Whole))};
}

void WriteEntry(ByteWriter& writer, Type type, const VehicleUpdateInfo& entry) {
    writer.Byte(entry.vehicleId);
    switch (type) {
    case Type::Enter:
    case Type::Exit: writer.Byte(entry.playerId).Byte(entry.seat); return;
    case Type::Siren: writer.Byte(entry.siren); return;
    case Type::Authority: writer.Byte(entry.authority); return;
    case Type::Fuel: writer.Short(entry.fuel); return;
    case Type::FullState: writer.Byte(entry.authority).Byte(entry.siren); break;
    case Type::SeatCheck: writer.Count(entry.seats.size()); break;
    }
    // Only the two types that carry seats get here. For vehicle 12 with seats {5, 0}, a
    // `SeatCheck` entry is 12, 2, 5, 0, with a count because another entry may follow. `FullState`
    // needs none, as its seats run to the end of the message.
    for (int occupant : entry.seats) writer.Byte(occupant);
}

std::optional<VehicleUpdateInfo> ReadEntry(ByteReader& reader, Type type) {
    VehicleUpdateInfo entry{.vehicleId = reader.Byte()};
    Bytes seats;
    switch (type) {
    case Type::Enter:
    case Type::Exit:
        entry.playerId = reader.Byte();
        entry.seat = reader.Byte();
        break;
    case Type::FullState:
        if (reader.Remaining() < 2) return std::nullopt;
        entry.authority = reader.Byte();
        entry.siren = reader.Byte();
        seats = reader.Raw(reader.Remaining());
        break;
    case Type::Siren: entry.siren = reader.Byte(); break;
    case Type::Authority: entry.authority = reader.Byte(); break;
    case Type::Fuel: entry.fuel = reader.Short(); break;
    case Type::SeatCheck: seats = reader.Raw(reader.Byte()); break;
    // The type was cast from a received byte and may match no enumerator. Its entry is then
    // dropped, which leaves the list empty and makes `CustomDeserialize` fail.
    default: return std::nullopt;
    }
    entry.seats.assign(seats.begin(), seats.end());
    const bool inRange = IsVehicleId(entry.vehicleId) && IsPlayerIdOrNobody(entry.playerId) &&
                         std::ranges::all_of(entry.seats, IsPlayerIdOrNobody);
    return inRange ? std::optional(entry) : std::nullopt;
}

}  // namespace

Bytes NetMsg_CreateVehicle::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Count(vehicleInfo.size());
    for (const VehicleSpawnInfo& vehicle : vehicleInfo) {
        WritePose(writer.Byte(vehicle.vehicleId), vehicle.spawnPosition);
        writer.Byte(vehicle.modelId).Byte(vehicle.color).Byte(vehicle.currentPosition.has_value());
        if (vehicle.currentPosition) WritePose(writer, *vehicle.currentPosition);
    }
    return writer.Take();
}

bool NetMsg_CreateVehicle::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    for (int count = reader.Byte(); count > 0 && !reader.AtEnd(); --count) {
        VehicleSpawnInfo vehicle{.vehicleId = reader.Byte()};
        vehicle.spawnPosition = ReadPose(reader, vehicle.vehicleId);
        vehicle.modelId = reader.Byte();
        // Signed, so that `anyColor`, which is -1 and travels as 255, comes back as -1.
        vehicle.color = reader.SignedByte();
        if (reader.Flag()) vehicle.currentPosition = ReadPose(reader, vehicle.vehicleId);
        // Checked once both poses have been read, so that a dropped vehicle leaves the reader at
        // the start of the next. The model lookup is what upholds the promise that `modelId` is
        // one of `vehicleModels`.
        if (reader.FloatsWereFinite() && IsVehicleId(vehicle.vehicleId) && FindVehicleModel(vehicle.modelId)) {
            vehicleInfo.push_back(vehicle);
        }
    }
    return reader.IsIntact();
}

Bytes NetMsg_VehicleUpdate::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Byte(static_cast<int>(updateType));
    // The other types send no count and the reader takes exactly one entry for them, so
    // `updateInfo` must then hold just one.
    if (updateType == Type::SeatCheck) writer.Count(updateInfo.size());
    for (const VehicleUpdateInfo& entry : updateInfo) WriteEntry(writer, updateType, entry);
    return writer.Take();
}

bool NetMsg_VehicleUpdate::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    updateType = static_cast<Type>(reader.Byte());
    for (int count = updateType == Type::SeatCheck ? reader.Byte() : 1; count > 0; --count) {
        if (auto entry = ReadEntry(reader, updateType)) updateInfo.push_back(std::move(*entry));
    }
    return reader.IsIntact() && !updateInfo.empty();
}

}  // namespace corvadine
