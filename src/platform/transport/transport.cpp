/*
 * Carries messages over ENet and gives each peer a connection number of its own. `Pump` lets ENet
 * send and receive, turns what arrives into queued events and drops peers that have gone silent;
 * `NextEvent` hands the events out in order. `Send` only queues a packet, which leaves with the
 * next `Pump` or `Flush`. `State` owns the ENet host and the links, and a link lasts until its
 * disconnection is queued as an event.
 */
#include "platform/transport/transport.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

namespace corvadine {
namespace {

/// What a stranger can make ENet hold for him, far below its defaults of 32 MiB.
constexpr std::size_t largestPacket = 64 * 1024;
constexpr std::size_t mostWaitingData = 1024 * 1024;

// Unsequenced packets may arrive in any order. With no flag ENet drops a packet that arrives after
// a newer one, which suits state that replaces itself.
enet_uint32 PacketFlags(Transport::Delivery delivery) {
    switch (delivery) {
    case Transport::Delivery::Unreliable: return ENET_PACKET_FLAG_UNSEQUENCED;
    case Transport::Delivery::StateUpdate: return 0;
    default: return ENET_PACKET_FLAG_RELIABLE;
    }
}

// Looking a name up may ask the network and block the caller.
std::optional<ENetAddress> Resolve(const std::string& name, std::uint16_t port) {
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    if (enet_address_set_host(&address, name.c_str()) != 0) return std::nullopt;
    return address;
}

/// Reliable messages that await their turn or their acknowledgement.
std::size_t WaitingCommands(ENetPeer* peer) {
    // Walks both lists at each call. A message that ENet splits counts once for each fragment.
    return enet_list_size(&peer->outgoingCommands) + enet_list_size(&peer->sentReliableCommands);
}

}  // namespace

struct Transport::State {
    // What is kept for each connection. The peer belongs to the ENet host, which uses its slot
    // again for later connections.
    struct Link {
        ENetPeer* peer;
        // The peer's `lastReceiveTime` as `Watch` last saw it.
        enet_uint32 lastAcknowledgement = 0;
        bool trusted = false;
        float silentSeconds = 0;
        float secondsSincePing = 0;
    };

    static std::unique_ptr<Transport> Create(Settings settings, const ENetAddress* address) {
        if (enet_initialize() != 0) return nullptr;
        auto state = std::make_unique<State>();
        state->host = enet_host_create(address, settings.maxConnections, settings.channels.size(), 0, 0);
        // The state exists by now, so its destructor balances `enet_initialize` on this path too.
        if (!state->host) return nullptr;
        state->host->maximumPacketSize = largestPacket;
        state->host->maximumWaitingData = mostWaitingData;
        // A limit of 0 leaves the number of strangers unbounded.
        if (settings.maxStrangersPerAddress > 0) state->host->intercept = RefuseCrowds;
        // Moved last, since the lines above still read the parameter.
        state->settings = std::move(settings);
        return std::unique_ptr<Transport>(new Transport(std::move(state)));
    }

    ~State() {
        if (host) enet_host_destroy(host);
        enet_deinitialize();
    }

    Connection Adopt(ENetPeer* peer) {
        // ENet looks at its own time-out only when it resends, which can be minutes late; `Watch` is on time.
        const auto timeout = static_cast<enet_uint32>(settings.timeoutSeconds * 1000);
        // ENet counts in milliseconds, so 2.5 seconds becomes 2500. The 0 keeps its default for
        // the remaining limit.
        enet_peer_timeout(peer, 0, timeout, timeout);
        // Numbers start at 1 and go up, so an old number does not come to mean the next peer in
        // the same slot.
        links.emplace(++lastConnection, Link{peer});
        return lastConnection;
    }

    std::optional<Connection> ConnectionOf(const ENetPeer* peer) const {
        const auto found = std::ranges::find(links, peer, [](const auto& entry) { return entry.second.peer; });
        return found == links.end() ? std::nullopt : std::optional(found->first);
    }

    // Turns one ENet event into at most one of ours. An outgoing connection was adopted in
    // `Connect` and keeps its number; an incoming one gets its number here.
    void Take(const ENetEvent& event) {
        const auto known = ConnectionOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // A peer that stalls for a moment must not have its unreliable messages thinned out afterwards.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
            events.push_back({Event::Type::Connected, known ? *known : Adopt(event.peer)});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // ENet hands the packet over, so it is destroyed whether or not its bytes were copied
            // into an event. Data that is too long or from a peer without a link is dropped.
            const ENetPacket& packet = *event.packet;
            if (known && packet.dataLength <= maxMessageSize) {
                events.push_back({Event::Type::Data,
                                  *known,
                                  {packet.data, packet.data + packet.dataLength},
                                  (packet.flags & ENET_PACKET_FLAG_RELIABLE) != 0});
            }
            enet_packet_destroy(event.packet);
        } else if (known) {
            Forget(*known);
        }
    }

    void Forget(Connection connection) {
        links.erase(connection);
        events.push_back({Event::Type::Disconnected, connection});
    }

    /// Whether another event may be taken in, after giving up the oldest unreliable one if need be.
    bool MakeRoom() {
        // Called before ENet is asked for more, because an event it has handed over cannot be
        // given back. When the queue is full of reliable events the answer is false, and further
        // traffic waits in ENet.
        if (events.size() < settings.maxQueuedEvents) return true;
        const auto expendable = std::ranges::find(events, false, &Event::reliable);
        if (expendable == events.end()) return false;
        events.erase(expendable);
        return true;
    }

    /// Keeps a connection alive. False once its peer has been silent for too long.
    bool Watch(Link& link, float elapsedSeconds) const {
        // ENet moves this time when an acknowledgement arrives, not for any datagram. Pings are
        // reliable and so call for one, which keeps an idle but living peer from looking silent. A
        // peer that never answers stays at 0 and is given up in the same way.
        const bool heard = link.peer->lastReceiveTime != link.lastAcknowledgement;
        link.lastAcknowledgement = link.peer->lastReceiveTime;
        link.silentSeconds = heard ? 0 : link.silentSeconds + elapsedSeconds;
        link.secondsSincePing += elapsedSeconds;
        // With a ping every second and half-second steps, every second call sends one.
        if (link.secondsSincePing >= settings.pingSeconds) {
            link.secondsSincePing = 0;
            enet_peer_ping(link.peer);
        }
        return link.silentSeconds < settings.timeoutSeconds;
    }

    /// Before ENet reads a datagram. Only one that belongs to no connection can open one.
    static int ENET_CALLBACK RefuseCrowds(ENetHost* host, ENetEvent*) {
        enet_uint16 header;
        // Returning 0 lets ENet handle the datagram, and 1 makes it skip it.
        if (!servicing || host->receivedDataLength < sizeof header) return 0;
        std::memcpy(&header, host->receivedData, sizeof header);
        // Flags and session take the top four bits, so 0x8FFF becomes 0xFFF, the number a sender
        // uses before it has been given a peer number.
        const int peerId =
            ENET_NET_TO_HOST_16(header) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) return 0;
        // The newcomer is not counted yet: with a limit of 4 and 4 strangers present, the fifth is
        // refused.
        return servicing->StrangersAt(host->receivedAddress.host) >= servicing->settings.maxStrangersPerAddress;
    }

    // Counts the peer slots in use from an address, half-open ones included, then takes off the
    // trusted links. Five slots with two trusted give 3.
    std::size_t StrangersAt(enet_uint32 address) const {
        std::size_t count = 0;
        for (const ENetPeer& peer : std::span(host->peers, host->peerCount)) {
            if (peer.state != ENET_PEER_STATE_DISCONNECTED && peer.address.host == address) ++count;
        }
        for (const auto& [connection, link] : links) {
            if (link.trusted && link.peer->address.host == address) --count;
        }
        return count;
    }

    /// The endpoint whose `Pump` is running, which ENet's callback cannot be told.
    static thread_local State* servicing;

    Settings settings;
    ENetHost* host = nullptr;
    std::map<Connection, Link> links;
    Connection lastConnection = 0;
    std::deque<Event> events;
};

thread_local Transport::State* Transport::State::servicing = nullptr;

std::unique_ptr<Transport> Transport::Open(Settings settings) {
    return State::Create(std::move(settings), nullptr);
}

std::unique_ptr<Transport> Transport::Listen(Settings settings, const std::string& address, std::uint16_t port) {
    const auto resolved = Resolve(address, port);
    return resolved ? State::Create(std::move(settings), &*resolved) : nullptr;
}

Transport::Transport(std::unique_ptr<State> state) : state(std::move(state)) {}

Transport::~Transport() {
    // Queued messages go out first, because `enet_peer_disconnect_now` discards what is still
    // queued. It tells the peer at once and waits for no answer.
    Flush();
    for (const auto& [connection, link] : state->links) enet_peer_disconnect_now(link.peer, 0);
}

std::uint16_t Transport::Port() const {
    return state->host->address.port;
}

std::uint32_t Transport::BytesSent() const {
    // ENet's total has 32 bits and wraps. An unsigned difference of two readings stays right
    // across one wrap.
    return state->host->totalSentData;
}

// Gives the number before the peer has answered; a `Connected` event with the same number follows
// if it does. Nothing is given when the name does not resolve or no peer slot is free.
std::optional<Transport::Connection> Transport::Connect(const std::string& address, std::uint16_t port) {
    const auto resolved = Resolve(address, port);
    ENetPeer* peer =
        resolved ? enet_host_connect(state->host, &*resolved, state->settings.channels.size(), 0) : nullptr;
    if (!peer) return std::nullopt;
    return state->Adopt(peer);
}

void Transport::Disconnect(Connection connection) {
    const auto found = state->links.find(connection);
    if (found == state->links.end()) return;
    ENetPeer* peer = found->second.peer;
    // Lets queued messages go out first. The link stays until ENet reports the end, and ENet
    // refuses new sends in the meantime.
    enet_peer_disconnect_later(peer, 0);
    // ENet drops a connection that never opened without an event.
    if (peer->state == ENET_PEER_STATE_DISCONNECTED) state->Forget(connection);
}

Transport::SendResult Transport::Send(Connection connection, int channel, std::span<const std::uint8_t> message) {
    if (message.size() > maxMessageSize) return {SendResult::TooLarge};
    const auto found = state->links.find(connection);
    if (found == state->links.end()) return {SendResult::NotOpen};
    ENetPeer* peer = found->second.peer;
    if (WaitingCommands(peer) >= state->settings.maxQueuedSends) return {SendResult::QueueFull};

    // A channel outside the settings throws here, before there is a packet to free.
    const enet_uint32 flags = PacketFlags(state->settings.channels.at(channel));
    // ENet copies the bytes, so the caller's buffer is free after the call.
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
    if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) == 0) return {};
    // ENet takes the packet over only when the send succeeds.
    enet_packet_destroy(packet);
    return {SendResult::Refused};
}

std::size_t Transport::RoomFor(Connection connection) const {
    const auto found = state->links.find(connection);
    if (found == state->links.end()) return 0;
    // One accepted message can add several fragments and pass the limit. With a limit of 100 and
    // 120 waiting, the minimum makes this 0 instead of a huge unsigned number.
    return state->settings.maxQueuedSends -
           std::min(WaitingCommands(found->second.peer), state->settings.maxQueuedSends);
}

// A trusted connection no longer counts against its address, which makes room there for another
// stranger. An unknown number is ignored.
void Transport::Trust(Connection connection) {
    if (const auto found = state->links.find(connection); found != state->links.end()) found->second.trusted = true;
}

void Transport::Flush() {
    // Only sends; incoming datagrams wait for `Pump`.
    enet_host_flush(state->host);
}

void Transport::Pump(float elapsedSeconds) {
    // Bounded, so that a flood cannot hold the caller here.
    ENetEvent event;
    // Set only around the loop, so that `RefuseCrowds` finds the right endpoint when one thread
    // pumps several.
    State::servicing = state.get();
    for (std::size_t taken = 0; taken < state->settings.maxQueuedEvents && state->MakeRoom(); ++taken) {
        // The 0 means that ENet does not wait. No event and an error both end the loop.
        if (enet_host_service(state->host, &event, 0) <= 0) break;
        state->Take(event);
    }
    State::servicing = nullptr;

    // Collected first, because `Forget` erases from the map that this loop walks.
    std::vector<Connection> silent;
    for (auto& [connection, link] : state->links) {
        if (!state->Watch(link, elapsedSeconds)) silent.push_back(connection);
    }
    for (Connection connection : silent) {
        // This call makes no ENet event, so `Forget` must report the loss itself.
        enet_peer_disconnect_now(state->links.at(connection).peer, 0);
        state->Forget(connection);
    }
}

std::optional<Transport::Event> Transport::NextEvent() {
    if (state->events.empty()) return std::nullopt;
    Event event = std::move(state->events.front());
    state->events.pop_front();
    return event;
}

}  // namespace corvadine
