/*
 * Packs shots, deaths, health changes and grenades, and checks them on the way in. Lists of health
 * entries go through `WriteHealth` and `ReadHealth`, and optional positions through
 * `WritePosition` and `ReadPosition`, so their layout is the same in each message that has them.
 * Readers take a whole record before they judge its ids, because skipping bytes would shift all
 * that follows. They append to their lists, so they need a fresh instance.
 */
#include "net/wire/combat_messages.h"

#include <algorithm>

#include "net/model/ids.h"

namespace corvadine {
namespace {

void WriteHealth(ByteWriter& writer, const std::vector<HPUpdateInfo>& entries) {
    for (const HPUpdateInfo& entry : entries) writer.Byte(entry.forPlayer).Byte(entry.newHealth).Byte(entry.newArmour);
}

// A count of 0 or below reads nothing, which `NetMsg_ShootingInfo` relies on when its count stands
// for hits. Entries for player 0 are kept.
std::vector<HPUpdateInfo> ReadHealth(ByteReader& reader, int count) {
    std::vector<HPUpdateInfo> entries;
    for (; count > 0; --count) {
        const HPUpdateInfo entry{reader.Byte(), reader.Byte(), reader.Byte()};
        if (IsPlayerIdOrNobody(entry.forPlayer)) entries.push_back(entry);
    }
    return entries;
}

// A presence byte comes first, and the three floats follow it only when there is a position.
void WritePosition(ByteWriter& writer, std::optional<Vec3> position) {
    writer.Byte(position.has_value());
    if (position) writer.Floats(*position);
}

std::optional<Vec3> ReadPosition(ByteReader& reader) {
    return reader.Flag() ? std::optional(reader.Floats()) : std::nullopt;
}

// Decides whether a grenade's id is on the wire, so writer and reader must both ask it about the
// same type.
bool IsHandThrown(int grenadeKind) {
    return grenadeKind == GrenadeKind::Frag || grenadeKind == GrenadeKind::Stun;
}

}  // namespace

Bytes NetMsg_ShootingInfo::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Byte(forPlayer).Byte(shooting).Short(time);
    if (hits.empty()) {
        // One signed byte serves both lists: negative for health entries, positive for hits. Three
        // entries are sent as -3, which is byte 253.
        WriteHealth(writer.Byte(-static_cast<int>(hpUpdate.size())), hpUpdate);
        return writer.Take();
    }
    // Rays that hit nobody are not sent. With hits {0, 4, 0, 7} the count is 2, followed by player
    // 4 with points[1] and player 7 with points[3].
    const auto count = std::ranges::count_if(hits, [](int player) { return player != 0; });
    if (count > maxHits) return writer.Byte(0).Take();
    writer.Count(count);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // `at` throws if `points` is shorter than `hits`. In tenths, a coordinate of 12.37 arrives
        // as 12.3.
        if (hits[i] != 0) writer.Byte(hits[i]).Scaled(points.at(i), Scale::Tenths);
    }
    return writer.Take();
}

bool NetMsg_ShootingInfo::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    forPlayer = reader.Byte();
    shooting = reader.Flag();
    time = reader.UnsignedShort();
    const int count = reader.SignedByte();
    // A count of -3 reads three entries here and leaves the loop below idle; a positive count does
    // the reverse.
    hpUpdate = ReadHealth(reader, -count);
    for (int i = 0; i < count; ++i) {
        const int player = reader.Byte();
        const Vec3 point = reader.ScaledVector(Scale::Tenths);
        // Checked after the point has been read, to keep the reader in step. Both lists grow
        // together, so their indices still match.
        if (!IsPlayerId(player)) continue;
        hits.push_back(player);
        points.push_back(point);
    }
    return reader.IsIntact() && IsPlayerIdOrNobody(forPlayer);
}

Bytes NetMsg_DeathMessage::CustomSerialize() const {
    return BeginMessage(OP).Byte(killer).Byte(weapon).Byte(dead).Take();
}

bool NetMsg_DeathMessage::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    *this = {reader.Byte(), reader.Byte(), reader.Byte()};
    return reader.IsIntact() && IsPlayerIdOrNobody(killer) && IsPlayerId(dead);
}

Bytes NetMsg_HPUpdate::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    // The reason may be -1 and goes out as 255, so the reader has to take it as a signed byte.
    WriteHealth(writer.Short(time).Byte(reason).Count(info.size()), info);
    return writer.Take();
}

bool NetMsg_HPUpdate::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    *this = {reader.UnsignedShort(), reader.SignedByte(), ReadHealth(reader, reader.Byte())};
    return reader.IsIntact();
}

Bytes NetMsg_GrenadeThrowInfo::CustomSerialize() const {
    return BeginMessage(OP).Byte(playerId).Byte(grenadeId).Byte(grenadeType).Byte(ammo).Floats(firstPosition).Take();
}

bool NetMsg_GrenadeThrowInfo::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    *this = {reader.Byte(), reader.Byte(), reader.Byte(), reader.Byte(), reader.Floats()};
    return reader.IsIntact() && reader.FloatsWereFinite() && IsPlayerIdOrNobody(playerId);
}

Bytes NetMsg_GrenadeConfirmation::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Byte(type);
    if (IsHandThrown(type)) writer.Byte(auth).Byte(id);
    writer.Count(hits.size());
    // All types go before all ids: two hits are sent as 2, type, type, id, id.
    for (const Hit& hit : hits) writer.Byte(hit.type);
    for (const Hit& hit : hits) writer.Byte(hit.id);
    WritePosition(writer, type == GrenadeKind::Impact ? position : std::nullopt);
    return writer.Take();
}

bool NetMsg_GrenadeConfirmation::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    type = reader.Byte();
    if (IsHandThrown(type)) {
        auth = reader.Byte();
        id = reader.Byte();
    }
    // `Raw` takes all the types before the first pass, so the reader then stands at the ids and
    // each pass takes one.
    for (int hitType : reader.Raw(reader.Byte())) {
        const Hit hit{hitType, reader.Byte()};
        // What an id means depends on the type: a slot for a vehicle, otherwise a player or 0.
        if (hit.type == Hit::Vehicle ? IsVehicleId(hit.id) : IsPlayerIdOrNobody(hit.id)) hits.push_back(hit);
    }
    position = ReadPosition(reader);
    return reader.IsIntact() && reader.FloatsWereFinite() && IsPlayerIdOrNobody(auth);
}

Bytes NetMsg_GrenadeExplosion::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Byte(type).Short(time).Byte(auth);
    // Unlike in the confirmation, the thrower is sent for every type and only the id depends on
    // it.
    if (IsHandThrown(type)) writer.Byte(id);
    WriteHealth(writer.Count(hpUpdate.size()), hpUpdate);
    WritePosition(writer, position);
    return writer.Take();
}

bool NetMsg_GrenadeExplosion::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    type = reader.Byte();
    time = reader.UnsignedShort();
    auth = reader.Byte();
    if (IsHandThrown(type)) id = reader.Byte();
    hpUpdate = ReadHealth(reader, reader.Byte());
    position = ReadPosition(reader);
    // Without a position no float was read, so the finite test passes.
    return reader.IsIntact() && reader.FloatsWereFinite() && IsPlayerIdOrNobody(auth);
}

}  // namespace corvadine
