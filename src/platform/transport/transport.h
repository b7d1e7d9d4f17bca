#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvadine {

/// A UDP endpoint that exchanges whole messages with its connections. It runs no thread: nothing moves between calls
/// of `Pump` and `Flush`. Destroying it tells every peer.
class Transport {
public:
    /// Larger messages are dropped, coming or going.
    static constexpr std::size_t maxMessageSize = 1024;

    enum class Delivery {
        Reliable,
        /// May be lost or overtaken.
        Unreliable,
        /// May be lost, but never arrives after a later one.
        StateUpdate,
        ReliableSequenced,
    };

    struct Settings {
        /// Both ends list the same ones; a channel's number is its index.
        std::vector<Delivery> channels{};
        int maxConnections = 1;
        float pingSeconds = 10;
        /// A peer that has acknowledged nothing for this long is gone.
        float timeoutSeconds = 120;
        /// Reliable messages that may await one peer's acknowledgement.
        std::size_t maxQueuedSends = 256;
        /// Events that may wait to be taken. Beyond it old unreliable ones go, and then the socket waits.
        std::size_t maxQueuedEvents = 256;
        /// Connections from one address that have not been trusted, opening ones included; 0 for no limit. Beyond
        /// it that address's attempts are ignored, so that strangers cannot take every connection.
        std::size_t maxStrangersPerAddress = 0;
    };

    /// Names a connection. Never 0 and never used twice.
    using Connection = std::uint32_t;

    struct Event {
        enum class Type { Connected, Data, Disconnected };

        Type type;
        Connection connection;
        std::vector<std::uint8_t> data{};
        bool reliable = true;
    };

    /// An endpoint that only connects to others. Null if the system has no socket to give.
    static std::unique_ptr<Transport> Open(Settings settings);
    /// An endpoint that accepts connections; port 0 takes a free one. Null if the address cannot be bound.
    static std::unique_ptr<Transport> Listen(Settings settings, const std::string& address, std::uint16_t port);

    ~Transport();

    std::uint16_t Port() const;
    std::uint32_t BytesSent() const;

    /// Begins a connection, whose event follows when the peer answers. Nothing for a name that does not resolve.
    std::optional<Connection> Connect(const std::string& address, std::uint16_t port);
    /// Ends a connection once what is queued for it has gone out. Both ends get the event.
    void Disconnect(Connection connection);

    /// Counts it no longer against its address's strangers.
    void Trust(Connection connection);

    /// Whether a message was queued, and if not, why; the number is what an error line shows.
    struct SendResult {
        enum Code : std::uint8_t { Queued, TooLarge, NotOpen, QueueFull, Refused };
        Code code = Queued;
        explicit operator bool() const { return code == Queued; }
    };

    /// Queues a message, unless it is too large, the connection is not open or its queue is full.
    SendResult Send(Connection connection, int channel, std::span<const std::uint8_t> message);
    /// Reliable messages that could still be queued for it.
    std::size_t RoomFor(Connection connection) const;
    /// Sends what is queued.
    void Flush();

    /// Flushes and takes in everything that has arrived. Pings and time-outs run on the time given here.
    void Pump(float elapsedSeconds);
    /// The oldest event that `Pump` took in.
    std::optional<Event> NextEvent();

private:
    struct State;
    explicit Transport(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}  // namespace corvadine
