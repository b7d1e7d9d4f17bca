#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace corvadine::server {

/// What the web API says about the game server.
struct GameStatus {
    std::string name;
    std::string address;
    int port = 0;
    std::int64_t unixTime = 0;
    /// The accounts of its players.
    std::vector<int> playing;
};

/// Where the game server's thread leaves its status for those of the web API.
class StatusBoard {
public:
    void Post(GameStatus newStatus) {
        const std::scoped_lock lock(mutex);
        status = std::move(newStatus);
    }

    GameStatus Read() const {
        const std::scoped_lock lock(mutex);
        return status;
    }

private:
    mutable std::mutex mutex;
    GameStatus status;
};

}  // namespace corvadine::server
