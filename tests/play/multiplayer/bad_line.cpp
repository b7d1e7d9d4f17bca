/*
 * Passes messages on between two transport ends, one that listens for the client on a port picked
 * by the system and one connected to the server. Each Update moves the clock, collects from both
 * ends into the parcels of the opposite one, and then sends what is due.
 */
#include "play/multiplayer/bad_line.h"

#include "net/wire/channels.h"

namespace corvadine {
namespace {

constexpr float lossShare = 0.1f;
constexpr float delaySeconds = 0.15f;
constexpr float jitterSeconds = 0.02f;

}  // namespace

BadLine::BadLine(int serverPort)
    : client{Transport::Listen(ProtocolSettings(), "127.0.0.1", 0)}, server{Transport::Open(ProtocolSettings())} {
    server.connection = *server.transport->Connect("127.0.0.1", static_cast<std::uint16_t>(serverPort));
}

void BadLine::Update(float elapsedSeconds) {
    now += elapsedSeconds;
    Collect(client, server, elapsedSeconds);
    Collect(server, client, elapsedSeconds);
    Deliver(client);
    Deliver(server);
}

void BadLine::Collect(End& from, End& to, float elapsedSeconds) {
    from.transport->Pump(elapsedSeconds);
    while (const auto event = from.transport->NextEvent()) {
        from.connection = event->connection;
        if (event->type != Transport::Event::Type::Data) continue;
        // Due after 0.13 to 0.17 s. A lost reliable message gets 0.3 s more.
        double due = now + delaySeconds + random.Range(-jitterSeconds, jitterSeconds);
        if (random.Chance(lossShare)) {
            ++lost;
            if (!event->reliable) continue;
            due += 2 * delaySeconds;
        }
        // Never earlier than the reliable one before it, which keeps their order.
        if (event->reliable) due = to.lastReliableDue = std::max(due, to.lastReliableDue);
        to.parcels.push_back({due, *event});
    }
}

void BadLine::Deliver(End& to) const {
    to.parcels.remove_if([&](const Parcel& parcel) {
        const int channel = parcel.message.reliable ? NetChannel::ReliableInOrderPlayers : NetChannel::Unreliable;
        // A parcel is dropped only once Send accepts it, otherwise the next Update tries again.
        return parcel.due <= now && to.transport->Send(to.connection, channel, parcel.message.data);
    });
    to.transport->Flush();
}

}  // namespace corvadine
