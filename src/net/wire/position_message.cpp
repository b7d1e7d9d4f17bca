/*
 * Packs and unpacks the message that carries positions: three count bytes, then the player,
 * vehicle and grenade records back to back. Each overloaded pair of `Write` and `Read` holds the
 * layout of one kind of record, and the two message methods run them list by list. Records have no
 * tag or length of their own, so a pair must agree on the order and width of its fields, and the
 * message's size constants must follow any change to them.
 */
#include "net/wire/position_message.h"

#include <cmath>

#include "net/model/ids.h"

namespace corvadine {
namespace {

void Write(ByteWriter& writer, const PlayerPositionInfo& player) {
    // Rounded, unlike every other stamp, so that a teleport counter survives its division by 100.
    const float stamp = std::nearbyint(player.timestamp * 100);
    writer.Byte(player.forPlayer).Position(player.position, Scale::Hundredths).Scaled(player.rotation, Scale::Tenths);
    // The stamp is in hundredths already, so `Scale::Whole` keeps it from being multiplied a
    // second time.
    writer.Scaled(stamp, Scale::Whole).Byte(player.aim).Byte(player.movementType);
}

void Write(ByteWriter& writer, const VehiclePositionInfo& vehicle) {
    // The flag goes out ahead of the fields it governs, since the reader needs it to tell which
    // layout follows: 21 bytes in all when compressed, 45 when not.
    writer.Byte(vehicle.forVehicle).Byte(vehicle.compressed).Position(vehicle.position, Scale::Hundredths);
    if (vehicle.compressed) {
        writer.Scaled(vehicle.rotation.EulerAngles(), Scale::Tenths);
    } else {
        const Quat& rotation = vehicle.rotation;
        writer.Float(rotation.x).Float(rotation.y).Float(rotation.z).Float(rotation.w);
        writer.Scaled(vehicle.velocity, Scale::Hundredths).Scaled(vehicle.avelocity, Scale::Hundredths);
        writer.Scaled(vehicle.revs, Scale::Tenths);
    }
    writer.Short(ToStamp(vehicle.timestamp)).Byte(vehicle.actions);
}

void Write(ByteWriter& writer, const OtherPositionsInfo& grenade) {
    writer.Byte(grenade.type).Byte(grenade.id).Byte(grenade.auth).Position(grenade.position, Scale::Hundredths);
    writer.Scaled(grenade.rotation, Scale::Whole).Short(ToStamp(grenade.timestamp));
}

/// Each of these returns whether the record's id is in range.
bool Read(ByteReader& reader, PlayerPositionInfo& player) {
    player.forPlayer = reader.Byte();
    player.position = reader.Position(Scale::Hundredths);
    player.rotation = reader.Scaled(Scale::Tenths);
    player.timestamp = FromStamp(reader.UnsignedShort());
    player.aim = reader.SignedByte();
    player.movementType = reader.Byte();
    return IsPlayerIdOrNobody(player.forPlayer);
}

bool Read(ByteReader& reader, VehiclePositionInfo& vehicle) {
    vehicle.forVehicle = reader.Byte();
    vehicle.compressed = reader.Byte() != 0;
    vehicle.position = reader.Position(Scale::Hundredths);
    // A compressed record brings no velocities or revs, so those fields keep the defaults of a new
    // record.
    if (vehicle.compressed) {
        vehicle.rotation = Quat::Euler(reader.ScaledVector(Scale::Tenths));
    } else {
        // Braced initialisers are evaluated from left to right, which keeps x, y, z and w in the
        // order they were written.
        vehicle.rotation = {reader.Float(), reader.Float(), reader.Float(), reader.Float()};
        vehicle.velocity = reader.ScaledVector(Scale::Hundredths);
        vehicle.avelocity = reader.ScaledVector(Scale::Hundredths);
        // Taken as unsigned, so 40000 on the wire becomes 4000 and not a negative figure.
        vehicle.revs = static_cast<float>(reader.UnsignedShort()) / static_cast<float>(Scale::Tenths);
    }
    vehicle.timestamp = FromStamp(reader.UnsignedShort());
    vehicle.actions = reader.Byte();
    return IsVehicleId(vehicle.forVehicle);
}

bool Read(ByteReader& reader, OtherPositionsInfo& grenade) {
    grenade.type = reader.Byte();
    grenade.id = reader.Byte();
    grenade.auth = reader.Byte();
    grenade.position = reader.Position(Scale::Hundredths);
    grenade.rotation = reader.ScaledVector(Scale::Whole);
    grenade.timestamp = FromStamp(reader.UnsignedShort());
    return IsPlayerIdOrNobody(grenade.auth);
}

template <typename Record>
void ReadRecords(ByteReader& reader, int count, std::vector<Record>& records) {
    for (; count > 0 && !reader.AtEnd(); --count) {
        Record record;
        const bool inRange = Read(reader, record);
        // The test waits until the whole record has been read, so a rejected one is left out
        // without shifting those behind it.
        if (reader.FloatsWereFinite() && inRange) records.push_back(record);
    }
}

}  // namespace

Bytes NetMsg_IdentitiesPosUpdate::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    // Each count is read back as one byte, so with more than 255 entries in a list the reader
    // would take the surplus for the next kind of record.
    writer.Count(playersPositions.size()).Count(vehiclesPositions.size()).Count(otherPositions.size());
    for (const auto& player : playersPositions) Write(writer, player);
    for (const auto& vehicle : vehiclesPositions) Write(writer, vehicle);
    for (const auto& grenade : otherPositions) Write(writer, grenade);
    return writer.Take();
}

bool NetMsg_IdentitiesPosUpdate::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    const int players = reader.Byte();
    const int vehicles = reader.Byte();
    const int grenades = reader.Byte();
    ReadRecords(reader, players, playersPositions);
    ReadRecords(reader, vehicles, vehiclesPositions);
    ReadRecords(reader, grenades, otherPositions);
    return reader.IsIntact();
}

}  // namespace corvadine
