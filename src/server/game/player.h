#pragma once

#include <bitset>
#include <deque>
#include <optional>

#include "net/model/mp_player_info.h"
#include "net/wire/position_message.h"
#include "platform/math/bounds.h"
#include "platform/transport/transport.h"
#include "server/game/allowance.h"
#include "server/game/inventory.h"

namespace corvadine::server {

/// By connection id.
using PlayerSet = std::bitset<maxPlayers + 1>;

constexpr float fullHealth = 100;
constexpr float fullArmour = 100;

/// Whether a place that a client names is one that every message can carry on to the others.
inline bool IsInWorld(Vec3 place) {
    constexpr Vec3 reach{3276, 327, 3276};
    return Bounds{-reach, reach}.Contains(place);
}

/// What a player may send that concerns the others: passing a flood on would overrun everybody else's connection.
constexpr Allowance sendingAllowance{60, 15};
/// Chat lines, or private messages, that a player is sent. A burst from a few friends passes whole, but a flood from
/// many would crowd out what he must be told, and his client shows only the last few anyway.
constexpr Allowance hearingAllowance{20, 5};

/// One who has registered with the game server. Timers are seconds left, and 0 while they are not running.
struct Player {
    /// A button that he is holding down.
    struct Hold {
        /// A `HeldAction`.
        int action;
        float seconds = 0;
    };

    Player(int id, Transport::Connection connection, int accountId, const MPPlayerStats& stats)
        : id(id), connection(connection), accountId(accountId), info(id), inventory(stats), savedStats(stats) {}

    int Team() const { return info.playerTeam; }
    bool IsRobber() const { return Team() == robbersTeam; }
    bool IsCop() const { return Team() == copsTeam; }
    bool IsSpawned() const { return info.isSpawned == 1; }
    bool IsAlive() const { return IsSpawned() && health > 0; }
    bool IsWanted() const { return wantedLeft > 0; }
    /// Of his feet, or of his vehicle.
    Vec3 Position() const { return lastRecord ? lastRecord->position : Vec3{}; }
    /// Rounded up, so that nobody who lives shows as dead.
    HPUpdateInfo HealthEntry() const { return {id, CeilToInt(health), CeilToInt(armour)}; }

    const int id;
    const Transport::Connection connection;
    const int accountId;
    MPPlayerInfo info;
    Inventory inventory;
    /// What his account holds.
    MPPlayerStats savedStats;

    // The connection.
    /// His client has chosen a team once, so it can take what the city's components handle.
    bool cityLoaded = false;
    float idleSeconds = 0;
    /// Messages that he can be sent before his client falls behind; negative when it has.
    float spareMessages = 0;
    /// For messages that he sends which may concern the others.
    Allowance sending = sendingAllowance;
    Allowance chatLinesHeard = hearingAllowance;
    Allowance privateMessagesHeard = hearingAllowance;
    /// Reliable messages, in order, for which his connection had no room yet.
    std::deque<Bytes> backlog;
    /// Too many reliable messages await him, so he can no longer be kept in step.
    bool outOfStep = false;

    // Where he is.
    std::optional<PlayerPositionInfo> lastRecord;
    int lastTeleportIndex = 0;
    /// What he has uploaded since the last relay.
    NetMsg_IdentitiesPosUpdate upload;

    // How he is.
    float health = 0;
    float armour = 0;
    int weapon = 0;
    float taseredLeft = 0;
    float drugsLeft = 0;
    float wantedLeft = 0;
    float reviveLeft = 0;
    /// What he is paid if he gets away.
    float loot = 0;
    std::optional<Hold> hold;
    /// He has held the revive button to its end, and has yet to say for whom.
    bool mayRevive = false;
    /// He has been shown a video, and has yet to say that it ended.
    bool watchingVideo = false;

    // What he has with the others.
    PlayerSet hurtBy;
    PlayerSet friendRequestsFrom;
    /// Those whose health has changed without his being told.
    PlayerSet staleHealth;
    /// Those whom his client shows firing, and when it last heard of a shot of each.
    PlayerSet seenFiring;
    std::array<double, maxPlayers + 1> lastShotHeard{};
};

}  // namespace corvadine::server
