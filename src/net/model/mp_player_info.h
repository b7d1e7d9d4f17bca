#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/unicode.h"

namespace corvadine {

/// What everyone knows of a player. The same type carries a change set, in which untouched fields hold markers.
struct MPPlayerInfo {
    static constexpr int unchanged = -123;
    static constexpr int unchangedBadges = -127;

    explicit MPPlayerInfo(int connId = 0) : connId(connId) {}

    /// A name is counted in characters, as the wire writes one byte for each.
    static bool IsChanged(std::string_view name) { return Utf16Length(name) > 2; }
    static bool IsChanged(int value) { return value != unchanged; }
    static bool IsChangedEx(int badges) { return badges != unchangedBadges; }

    bool operator==(const MPPlayerInfo&) const = default;

    /// Turns this into an empty change set.
    void MarkAsUnchanged();
    /// Takes every field that `changes` carries.
    void Apply(const MPPlayerInfo& changes);
    /// The size of this change set on the wire, without the opcode.
    int BytesLength() const;

    int connId;
    /// Chosen by a stranger: show it literally.
    std::string playerName = "-";
    /// -1 until he has chosen.
    int playerTeam = -1;
    /// The skin within his team; -1 until he has chosen.
    int character = -1;
    int playerLevel = 0;
    /// Seconds.
    int playerWanted = 0;
    int isSpawned = 0;
    int levelBadges = 0;
};

/// Where the local player stands with another one.
struct FriendState {
    enum : int { Accepted = -4, RequestSent = -3, RequestReceived = -2, Unknown = -1, None = 0, Friends = 1 };
};

}  // namespace corvadine
