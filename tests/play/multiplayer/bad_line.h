#pragma once

#include <list>

#include "platform/math/random.h"
#include "platform/transport/transport.h"

namespace corvadine {

/// A poor network between one client and a server, which runs on its caller's clock. It loses a tenth of the messages
/// in each direction and delays the rest by 150 ms, give or take. A reliable one that is lost comes again after a
/// round trip, and holds up those behind it.
class BadLine {
public:
    explicit BadLine(int serverPort);

    /// Where the client connects.
    int Port() const { return client.transport->Port(); }
    void Update(float elapsedSeconds);

    int lost = 0;

private:
    struct Parcel {
        double due;
        Transport::Event message;
    };

    /// One end, and what is on its way there.
    struct End {
        std::unique_ptr<Transport> transport;
        Transport::Connection connection = 0;
        std::list<Parcel> parcels{};
        double lastReliableDue = 0;
    };

    void Collect(End& from, End& to, float elapsedSeconds);
    void Deliver(End& to) const;

    End client, server;
    RandomSource random{1};
    double now = 0;
};

}  // namespace corvadine
