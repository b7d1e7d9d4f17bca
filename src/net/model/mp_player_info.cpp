/*
 * Treats a player record as a change set: marks it empty, merges it into a full record and
 * measures it, with the same marker tests deciding what is carried.
 */
#include "net/model/mp_player_info.h"

namespace corvadine {

void MPPlayerInfo::MarkAsUnchanged() {
    // One character is too short for `IsChanged`, which wants at least three.
    playerName = "-";
    playerTeam = character = playerLevel = playerWanted = isSpawned = unchanged;
    levelBadges = unchangedBadges;
}

// `connId` is not merged, so the caller must pick the record that the changes belong to.
void MPPlayerInfo::Apply(const MPPlayerInfo& changes) {
    if (IsChanged(changes.playerName)) playerName = changes.playerName;
    if (IsChanged(changes.playerTeam)) playerTeam = changes.playerTeam;
    if (IsChanged(changes.character)) character = changes.character;
    if (IsChanged(changes.playerLevel)) playerLevel = changes.playerLevel;
    if (IsChanged(changes.playerWanted)) playerWanted = changes.playerWanted;
    if (IsChanged(changes.isSpawned)) isSpawned = changes.isSpawned;
    if (IsChangedEx(changes.levelBadges)) levelBadges = changes.levelBadges;
}

int MPPlayerInfo::BytesLength() const {
    constexpr int taggedByte = 2;
    constexpr int taggedShort = 3;
    // A four-letter name and a new wanted time make 1 + 6 + 3 = 10 bytes.
    int length = 1;
    if (IsChanged(playerName)) length += taggedByte + Utf16Length(playerName);
    if (IsChanged(playerTeam)) length += taggedByte;
    if (IsChanged(character)) length += taggedByte;
    if (IsChanged(playerLevel)) length += taggedShort;
    if (IsChanged(playerWanted)) length += taggedShort;
    if (IsChanged(isSpawned)) length += taggedByte;
    if (IsChangedEx(levelBadges)) length += taggedByte;
    return length;
}

}  // namespace corvadine
