/*
 * Drives a crowd of peers to load a server. The constructor joins and arms them and puts every
 * third one at a wheel; `Update` then counts beats and gives orders on each. Drivers get a new
 * goal when they stand still, and the others go through `Fight` at their own point in the cycle.
 * Chance comes from one source with a fixed seed.
 */
#include "support/online/crowd.h"

#include <fmt/core.h>

namespace corvadine {
namespace {

constexpr int automaticWeapon = 4;
/// A beat is one round of that weapon. A fighter fires for some beats of each cycle.
constexpr float beatSeconds = 0.14f;
constexpr int burstBeats = 8;
// A cycle lasts 40 × 0.14 = 5.6 s, of which the first 8 beats, about 1.1 s, are for firing.
constexpr int cycleBeats = 40;
constexpr float hitChance = 0.7f;
constexpr float drivingSpeed = 15;

bool Drives(std::size_t index) {
    return index % 3 == 0;
}

}  // namespace

Crowd::Crowd(TestServer& server, plan::Spot street, int size) : server(server), street(street) {
    const auto armed = [](MPPlayerStats& stats) {
        stats.robberWeapons[automaticWeapon - 1] = stats.copWeapons[automaticWeapon - 1] = 100000;
    };
    for (int i = 0; i < size; ++i) {
        Peer& peer = server.Join(fmt::format("Bot {}", i + 1), i % 2, {Somewhere()}, armed, i % 6);
        peers.push_back(&peer);
        peer.Draw(automaticWeapon);
        if (!Drives(i)) continue;
        // Drivers are 0, 3, 6 and so on, which gives 0, 1, 2: a different number for each.
        peer.Enter(i / 3);
        server.Settle();
        peer.Teleport({Somewhere()});
    }
}

void Crowd::Update(float elapsedSeconds) {
    sinceBeat += elapsedSeconds;
    if (sinceBeat < beatSeconds) return;
    // The remainder carries over: two calls of 0.1 s make one beat and leave 0.06 s. A call gives
    // at most one beat, however long it was.
    sinceBeat -= beatSeconds;
    ++beats;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        Peer& peer = *peers[i];
        peer.ForgetMessages();
        if (!Drives(i)) {
            // Each index shifts the cycle by 7 beats, so fighters 1 and 2 are at beats 7 and 14
            // when fighter 0 is at 0.
            Fight(peer, (beats + 7 * static_cast<int>(i)) % cycleBeats);
        } else if (!peer.IsMoving()) {
            peer.DriveTo(Somewhere(), drivingSpeed);
        }
    }
}

void Crowd::Fight(Peer& fighter, int beat) {
    if (fighter.Self().health == 0) {
        // The dead wait for the start of their next cycle, then come back at a new place.
        if (beat != 0) return;
        fighter.Despawn();
        return fighter.Spawn({Somewhere()});
    }
    if (beat == 1 && fighter.Self().wanted == 0) server.MakeWanted(fighter.id);
    if (!fighter.IsMoving()) fighter.GoTo(Somewhere(), Peer::Gait::Run);
    if (beat == burstBeats) fighter.StopShooting();
    if (beat >= burstBeats) return;

    // A client reports the first round of a burst, and after that only those that hit.
    const int target = random.Range(0, static_cast<int>(peers.size()));
    // A driver drawn as the target counts as a miss. With two thirds on foot, about 0.7 × 2/3 =
    // 47% of the beats in a burst report a hit.
    if (random.Chance(hitChance) && !Drives(target)) return fighter.Shoot({peers[target]->id});
    if (beat == 0) fighter.Shoot();
}

Vec3 Crowd::Somewhere() {
    return street.Offset(random.Range(-3.0f, 3.0f), 0, random.Range(10.0f, 90.0f));
}

}  // namespace corvadine
