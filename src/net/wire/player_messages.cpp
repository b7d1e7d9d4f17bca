/*
 * Packs what clients are told about players: identity, condition, weapons and heist money. Each
 * message marks its extent in its own way. Player info is a run of tagged fields, of which only
 * the changed ones are sent; character updates have a count, weapons a count for each team, and
 * heist money runs to the end of the message. The readers add to a fresh instance and leave out,
 * or refuse, what has an id out of range.
 */
#include "net/wire/player_messages.h"

#include <algorithm>

#include "net/model/mp_weapons_data.h"
#include "net/wire/chat_text.h"
#include "platform/base/unicode.h"

namespace corvadine {
namespace {

// These values travel, so existing ones must keep their numbers. 0 is no tag, which lets the zeros
// behind a shortened name end the reading.
enum InfoTag { Team = 1, Character, Level, Wanted, Spawned, Name, Badges, Friend };

// A name of 40 characters is sent with length 32, its first 32 bytes and 8 zeros. `ReadName` takes
// the 32 and passes over one zero; the next zero is an unknown tag and ends the loop in
// `NetMsg_PlayerInfo::CustomDeserialize`.
void WriteName(ByteWriter& writer, std::string_view name) {
    constexpr std::size_t longestName = 32;
    Bytes ascii = ToAscii(name);
    const std::size_t length = std::min(ascii.size(), longestName);
    // The message is as long as the whole name would make it, with zeros in place of what is cut off.
    std::fill(ascii.begin() + static_cast<std::ptrdiff_t>(length), ascii.end(), 0);
    writer.Byte(Name).Count(length).Raw(ascii);
}

std::string ReadName(ByteReader& reader) {
    const Bytes name = reader.Raw(reader.Byte());
    // The protocol passes over the byte behind a name, which is why writers put the name last.
    if (!reader.AtEnd()) reader.Byte();
    return ToUtf8(ToUtf16(std::string(name.begin(), name.end())));
}

}  // namespace

Bytes NetMsg_PlayerInfo::CustomSerialize() const {
    const MPPlayerInfo& info = playerInfo;
    ByteWriter writer = BeginMessage(OP);
    writer.Byte(info.connId);
    if (MPPlayerInfo::IsChanged(info.playerTeam)) writer.Byte(Team).Byte(info.playerTeam);
    if (MPPlayerInfo::IsChanged(info.character)) writer.Byte(Character).Byte(info.character);
    if (MPPlayerInfo::IsChanged(info.playerLevel)) writer.Byte(Level).Short(info.playerLevel);
    if (MPPlayerInfo::IsChanged(info.playerWanted)) writer.Byte(Wanted).Short(info.playerWanted);
    if (MPPlayerInfo::IsChanged(info.isSpawned)) writer.Byte(Spawned).Byte(info.isSpawned);
    if (MPPlayerInfo::IsChangedEx(info.levelBadges)) writer.Byte(Badges).Byte(info.levelBadges);
    if (MPPlayerInfo::IsChanged(isFriend)) writer.Byte(Friend).Byte(isFriend);
    // Has to stay last: `ReadName` swallows the byte behind the name, which would be the tag of
    // any field that followed.
    if (MPPlayerInfo::IsChanged(info.playerName)) WriteName(writer, info.playerName);
    return writer.Take();
}

bool NetMsg_PlayerInfo::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    playerInfo = MPPlayerInfo(reader.Byte());
    // Fields whose tags do not come must read as unchanged, so that the receiver can tell them
    // from real values.
    playerInfo.MarkAsUnchanged();
    // An unknown tag ends the reading, since nothing says how long its value is. The fields read
    // before it still count.
    for (bool known = true; known && !reader.AtEnd();) {
        switch (reader.Byte()) {
        case Team: playerInfo.playerTeam = reader.SignedByte(); break;
        case Character: playerInfo.character = reader.SignedByte(); break;
        case Level: playerInfo.playerLevel = reader.Short(); break;
        case Wanted: playerInfo.playerWanted = reader.Short(); break;
        case Spawned: playerInfo.isSpawned = reader.SignedByte(); break;
        case Name: playerInfo.playerName = ReadName(reader); break;
        case Badges: playerInfo.levelBadges = reader.SignedByte(); break;
        case Friend: isFriend = reader.SignedByte(); break;
        default: known = false;
        }
    }
    return reader.IsIntact() && IsPlayerId(playerInfo.connId);
}

Bytes NetMsg_FullCharacterUpdate::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    writer.Count(info.size());
    for (const auto& entry : info) {
        writer.Byte(entry.forPlayer)
            .Byte(entry.health)
            .Byte(entry.armour)
            .Byte(entry.currentWeapon)
            .Byte(entry.onDrugs);
    }
    return writer.Take();
}

// Each entry is five bytes, all taken before the check, so a bad player or weapon costs that entry
// alone.
bool NetMsg_FullCharacterUpdate::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    for (int count = reader.Byte(); count > 0; --count) {
        const FullCharacterUpdateInfo entry{reader.Byte(), reader.Byte(), reader.Byte(), reader.Byte(), reader.Byte()};
        if (IsPlayerId(entry.forPlayer) && MPWeaponsData::IsWeaponOrHands(entry.currentWeapon)) info.push_back(entry);
    }
    return reader.IsIntact();
}

Bytes NetMsg_WeaponsData::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    // The counts of both teams come before any row. Rows do not name their team; their place in
    // the message tells it, so the loops here and in the reader must go through the teams in the
    // same order.
    for (int team : {robbersTeam, copsTeam}) writer.Count(std::ranges::count(data, team, &Row::team));
    for (int team : {robbersTeam, copsTeam}) {
        for (const Row& row : data) {
            if (row.team == team) writer.Byte(row.slot).Int(row.value);
        }
    }
    return writer.Take();
}

bool NetMsg_WeaponsData::CustomDeserialize(ByteView bytes) {
    // A byte for the slot and four for the value.
    constexpr std::size_t rowSize = 5;
    ByteReader reader(bytes);
    // Indexed by team below, so this relies on `robbersTeam` being 0 and `copsTeam` 1. Counts of 2
    // and 1 require at least 15 more bytes.
    const std::size_t counts[] = {reader.Byte(), reader.Byte()};
    // Rows made up of the zeros behind a short message would empty weapon 1.
    if (reader.Remaining() < (counts[robbersTeam] + counts[copsTeam]) * rowSize) return false;
    for (int team : {robbersTeam, copsTeam}) {
        for (std::size_t i = 0; i < counts[team]; ++i) {
            const Row row{team, reader.Byte(), reader.Int()};
            // A row with an unknown slot is dropped after its value has been read, so the next row
            // still starts in the right place.
            if (row.slot < MPWeaponsData::Count) data.push_back(row);
        }
    }
    return reader.IsIntact();
}

// Players without money are left out, so when nobody has any the message is the opcode alone and a
// fresh instance keeps its initial table.
Bytes NetMsg_HeistMoney::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    for (int player = 1; player <= maxPlayers; ++player) {
        if (heistMoney[player] != 0) writer.Byte(player).Float(heistMoney[player]);
    }
    return writer.Take();
}

bool NetMsg_HeistMoney::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    while (!reader.AtEnd()) {
        const int player = reader.Byte();
        // Player 0 is a reset: it discards the amounts read so far and ends the message.
        if (player == 0) {
            heistMoney = {};
            break;
        }
        // The id is an index into the table, so it is checked before use. A bad one refuses the
        // whole message instead of a single entry.
        if (!IsPlayerId(player)) return false;
        // If a player comes twice, the later amount stands.
        heistMoney[player] = reader.Float();
    }
    return reader.IsIntact();
}

}  // namespace corvadine
