#pragma once

#include <array>
#include <memory>
#include <vector>

#include "net/wire/chat_messages.h"
#include "net/wire/session_messages.h"
#include "server/game/player.h"

namespace corvadine::server {

/// The players of the game server, the way to send them messages, and the clock that those go by.
///
/// A client reads one message a frame, so each player has an allowance. What must arrive is always sent; what merely
/// adds to the picture is sent only to those who have some to spare.
class Roster {
public:
    static constexpr float messagesPerSecond = 24;
    /// Clients show nobody beyond 200 m, and this leaves them a margin.
    static constexpr float sightMetres = 240;

    Roster(Transport& transport, std::int64_t unixTimeAtStart)
        : transport(transport), unixTimeAtStart(unixTimeAtStart) {}

    /// Null when the server is full.
    Player* Add(Transport::Connection connection, int accountId, const MPPlayerStats& stats);
    void Remove(const Player& player);

    /// Takes any number.
    Player* Find(int id) const { return IsPlayerId(id) ? slots[id].get() : nullptr; }
    Player* FindByConnection(Transport::Connection connection) const;
    Player* FindByAccount(int accountId) const;
    /// In the order in which they joined.
    const std::vector<Player*>& All() const { return present; }
    int CountOnTeam(int team) const;

    static bool HasMessagesToSpare(const Player& player) { return player.spareMessages >= reserveMessages; }
    static bool IsFallingBehind(const Player& player) { return player.spareMessages < 0; }
    static bool CanSee(const Player& viewer, Vec3 place) {
        return SqrDistance(viewer.Position(), place) < Square(sightMetres);
    }

    /// All of these arrive, and in the order in which they were sent.
    void Send(Player& to, const NetMsg auto& message) { SendReliably(to, message.CustomSerialize()); }
    void Tell(Player& to, ServerCommand code, int shortMessage = 0, int message = 0) {
        Send(to, NetMsg_ServerMessage{code, shortMessage, message});
    }
    void Broadcast(const NetMsg auto& message, const Player* except = nullptr) {
        const Bytes bytes = message.CustomSerialize();
        for (Player* player : present) {
            if (player != except) SendReliably(*player, bytes);
        }
    }
    void TellAll(ServerCommand code, int shortMessage, int message, const Player* except = nullptr) {
        Broadcast(NetMsg_ServerMessage{code, shortMessage, message}, except);
    }
    /// To those whose city is loaded. The others are told how things stand once it is.
    void BroadcastInCity(const NetMsg auto& message, const Player* except = nullptr) {
        for (Player* player : present) {
            if (player != except && player->cityLoaded) Send(*player, message);
        }
    }
    void SendUnreliably(Player& to, const NetMsg_IdentitiesPosUpdate& positions);
    /// Queues what waits in the backlogs as their connections make room.
    void CatchUp();
    /// Others' words are not worth his connection: beyond his allowance, or while his connection is busy, he misses
    /// them.
    void SendWords(Player& to, const NetMsg_ChatMessage& line) {
        SendIfRoom(to, to.chatLinesHeard, line.CustomSerialize());
    }
    void SendWords(Player& to, const NetMsg_PrivateMessage& letter) {
        SendIfRoom(to, to.privateMessagesHeard, letter.CustomSerialize());
    }

    void Advance(float elapsedSeconds);
    /// Seconds since the server started.
    double Now() const { return now; }
    int UnixTime() const { return static_cast<int>(unixTimeAtStart + static_cast<std::int64_t>(now)); }
    /// A stamp for shots and health, later than the last one until the clock wraps: clients drop those that are not.
    std::uint16_t NextStamp();

private:
    /// Keeps room for the positions, however many optional messages there are.
    static constexpr float reserveMessages = 3;

    /// Of the messages that may await a client's acknowledgement, so many are kept for those that must arrive.
    static constexpr std::size_t roomForWhatMustArrive = 128;
    /// What others can make happen at once, many times over: a burst only delays him.
    static constexpr std::size_t longestBacklog = 2048;

    void SendReliably(Player& to, ByteView bytes);
    void SendIfRoom(Player& to, Allowance& allowance, ByteView bytes);

    Transport& transport;
    /// By connection id.
    std::array<std::unique_ptr<Player>, maxPlayers + 1> slots;
    std::vector<Player*> present;

    std::int64_t unixTimeAtStart;
    double now = 0;
    /// In hundredths of a second, and never wrapped.
    std::int64_t lastStamp = 0;
};

}  // namespace corvadine::server
