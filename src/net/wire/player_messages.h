#pragma once

#include <array>

#include "net/model/ids.h"
#include "net/model/mp_player_info.h"
#include "net/model/records.h"
#include "net/wire/net_msg.h"

// Who the players are and what they carry.

namespace corvadine {

/// The changed fields of one player's public information.
struct NetMsg_PlayerInfo {
    static constexpr NetOp OP = NetOp::PlayerInfo;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    MPPlayerInfo playerInfo{0};
    /// The receiver's `FriendState` with that player.
    int isFriend = MPPlayerInfo::unchanged;
};

struct NetMsg_FullCharacterUpdate {
    static constexpr NetOp OP = NetOp::FullCharacterUpdate;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    std::vector<FullCharacterUpdateInfo> info;
};

/// The ammunition counts that changed since a client's last report.
struct NetMsg_WeaponsData {
    static constexpr NetOp OP = NetOp::WeaponsData;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    struct Row {
        int team = 0;
        /// The weapon id - 1.
        int slot = 0;
        int value = 0;
    };
    std::vector<Row> data;
};

/// The loot that each robber carries.
struct NetMsg_HeistMoney {
    static constexpr NetOp OP = NetOp::HeistMoney;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    /// By connection id; 0 for whoever the message leaves out.
    std::array<float, maxPlayers + 1> heistMoney{};
};

}  // namespace corvadine
