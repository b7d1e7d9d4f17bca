#pragma once

#include "net/model/records.h"
#include "net/wire/net_msg.h"

// Shots, grenades and what they do to health. Every `time` is a stamp (see `ToStamp`).

namespace corvadine {

/// A client reports whom its shot hit; the server passes the shot on with the health that it left them.
struct NetMsg_ShootingInfo {
    static constexpr NetOp OP = NetOp::ShootingInfo;
    /// A shot with more hits than this is sent with none.
    static constexpr int maxHits = 10;

    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    /// The shooter; 0 from a client.
    int forPlayer = 0;
    /// False when a burst has ended.
    bool shooting = false;
    std::uint16_t time = 0;
    /// The player hit by each ray, or 0, and at the same index the point.
    std::vector<int> hits{};
    std::vector<Vec3> points{};
    /// Sent only without `hits`.
    std::vector<HPUpdateInfo> hpUpdate{};
};

struct NetMsg_DeathMessage {
    static constexpr NetOp OP = NetOp::DeathMessage;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    /// 0 when nobody is to blame.
    int killer = 0;
    /// Not checked: the kill stands whatever the weapon.
    int weapon = 0;
    int dead = 0;
};

/// Why health changed. Every value above 0 is damage without an attacker.
struct HPReason {
    enum : int { Attack = -1, Silent = 0, Damage = 1, OwnReport = 2 };
};

struct NetMsg_HPUpdate {
    static constexpr NetOp OP = NetOp::HPUpdate;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    std::uint16_t time = 0;
    int reason = HPReason::Silent;
    std::vector<HPUpdateInfo> info{};
};

struct NetMsg_GrenadeThrowInfo {
    static constexpr NetOp OP = NetOp::GrenadeThrowInfo;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    int playerId = 0;
    int grenadeId = 0;
    /// A `GrenadeKind`.
    int grenadeType = 0;
    /// How many the thrower has left; the server fills it in.
    int ammo = 0;
    Vec3 firstPosition{};
};

/// What a grenade's blast reached, as its thrower's client measured it.
struct NetMsg_GrenadeConfirmation {
    static constexpr NetOp OP = NetOp::GrenadeConfirmation;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    struct Hit {
        enum Type { Other, Vehicle, Character };
        int type = Other;
        /// The vehicle's slot or the character's connection id.
        int id = 0;
    };

    int type = 0;
    /// The thrower and his id for the grenade; a launcher's grenade has a `position` instead.
    int auth = 0;
    int id = 0;
    std::vector<Hit> hits{};
    std::optional<Vec3> position{};
};

/// The server's verdict on a grenade.
struct NetMsg_GrenadeExplosion {
    static constexpr NetOp OP = NetOp::GrenadeExplosion;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    int type = 0;
    std::uint16_t time = 0;
    int auth = 0;
    int id = 0;
    std::vector<HPUpdateInfo> hpUpdate{};
    std::optional<Vec3> position{};
};

}  // namespace corvadine
