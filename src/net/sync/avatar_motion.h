#pragma once

namespace corvadine {

class MPCharacterIdentity;
class MPPlayerData;

/// Moves and animates an avatar for one physics step, along the records that have come of its player.
/// `moveType` is a `ServerInfo::MoveType`.
void MoveAvatar(MPCharacterIdentity& avatar, MPPlayerData& player, int moveType);

}  // namespace corvadine
