#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the web API tells the multiplayer menu. Every text in here is from outside, and as it came.

namespace corvadine {

struct ListedServer {
    int id = 0;
    std::string name;
    int players = 0;
    std::string maxPlayers;
    std::string mode;
    std::string address;
    int port = 0;

    bool IsFull() const { return std::to_string(players) == maxPlayers; }
};

struct ListedFriend {
    int id = 0;
    std::string name;
    /// Seconds ago.
    int lastActive = 0;
    int serverId = 0;

    bool IsOnline() const { return lastActive <= 30; }
};

struct ServerList {
    std::vector<ListedServer> servers;
    std::vector<ListedFriend> friends;
};

/// Nothing unless the whole reply is a sound list.
std::optional<ServerList> ReadServerList(std::string_view reply);

struct TopEntry {
    std::string name;
    std::string value;
};

/// The richest, the robbers and the cops, each in two kinds.
using TopLists = std::array<std::vector<TopEntry>, 6>;

/// Nothing for a reply without any list. A name without a value is dropped.
std::optional<TopLists> ReadTopLists(std::string_view reply);

}  // namespace corvadine
