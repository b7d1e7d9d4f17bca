#pragma once

#include <vector>

#include "platform/math/random.h"
#include "support/online/test_server.h"

namespace corvadine {

/// Peers who keep a server as busy as players could, all within sight of each other: a third drive up and down a
/// street, and the rest run about, shoot at each other in bursts, die and come back.
class Crowd {
public:
    /// `street` faces along an east-west street.
    Crowd(TestServer& server, plan::Spot street, int size);

    /// Gives them their next orders. The server's own `Update` carries those out.
    void Update(float elapsedSeconds);

    std::vector<Peer*> peers;

private:
    void Fight(Peer& fighter, int beat);
    Vec3 Somewhere();

    TestServer& server;
    plan::Spot street;
    RandomSource random{1};
    float sinceBeat = 0;
    int beats = 0;
};

}  // namespace corvadine
