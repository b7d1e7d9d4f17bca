/*
 * Owns the players, each in the slot of his id, and lists them a second time in the order in which
 * they joined. Every message sent costs its receiver one from an allowance that Advance refills.
 * Reliable messages that the transport refuses wait in a backlog until CatchUp gets them through,
 * while positions and chat are never queued.
 */
#include "server/game/roster.h"

#include <algorithm>

#include "net/wire/channels.h"

namespace corvadine::server {
namespace {

/// The allowance neither piles up nor runs into debt beyond this.
constexpr float largestBalance = 12;

void Charge(Player& player) {
    // From the lowest balance of -12, a refill of 24 a second takes half a second to get back to
    // 0.
    player.spareMessages = std::max(player.spareMessages - 1, -largestBalance);
}

}  // namespace

Player* Roster::Add(Transport::Connection connection, int accountId, const MPPlayerStats& stats) {
    // Ids start at 1, so slot 0 stays empty. The lowest free id is given out first.
    for (int id = 1; id <= maxPlayers; ++id) {
        if (slots[id]) continue;
        slots[id] = std::make_unique<Player>(id, connection, accountId, stats);
        return present.emplace_back(slots[id].get());
    }
    return nullptr;
}

void Roster::Remove(const Player& player) {
    // Copied first, because resetting the slot destroys the player that the reference names.
    const int id = player.id;
    std::erase(present, &player);
    slots[id].reset();
    // His id will go to a stranger.
    for (Player* other : present) {
        for (PlayerSet* set : {&other->hurtBy, &other->friendRequestsFrom, &other->staleHealth, &other->seenFiring}) {
            set->reset(id);
        }
    }
}

Player* Roster::FindByConnection(Transport::Connection connection) const {
    const auto found = std::ranges::find(present, connection, &Player::connection);
    return found == present.end() ? nullptr : *found;
}

Player* Roster::FindByAccount(int accountId) const {
    const auto found = std::ranges::find(present, accountId, &Player::accountId);
    return found == present.end() ? nullptr : *found;
}

int Roster::CountOnTeam(int team) const {
    return static_cast<int>(std::ranges::count(present, team, &Player::Team));
}

void Roster::SendUnreliably(Player& to, const NetMsg_IdentitiesPosUpdate& positions) {
    Charge(to);
    transport.Send(to.connection, NetChannel::Unreliable, positions.CustomSerialize());
}

void Roster::SendReliably(Player& to, ByteView bytes) {
    Charge(to);
    // Nothing may go out directly while older messages wait, or it would overtake them.
    if (to.backlog.empty() && transport.Send(to.connection, NetChannel::ReliableInOrderPlayers, bytes)) return;
    if (to.backlog.size() >= longestBacklog) {
        // The backlog is full: this message is dropped, and the flag records the gap.
        to.outOfStep = true;
    } else {
        to.backlog.emplace_back(bytes.begin(), bytes.end());
    }
}

void Roster::CatchUp() {
    for (Player* player : present) {
        std::deque<Bytes>& backlog = player->backlog;
        // Stops at the first refusal, which keeps the order. These messages were charged when they
        // were first sent.
        while (!backlog.empty() &&
               transport.Send(player->connection, NetChannel::ReliableInOrderPlayers, backlog.front())) {
            backlog.pop_front();
        }
    }
}

void Roster::SendIfRoom(Player& to, Allowance& allowance, ByteView bytes) {
    const bool busy = !to.backlog.empty() || transport.RoomFor(to.connection) <= roomForWhatMustArrive;
    // The allowance is only spent if the connection is not busy.
    if (busy || !allowance.Spend()) return;
    Charge(to);
    transport.Send(to.connection, NetChannel::ReliableInOrderPlayers, bytes);
}

void Roster::Advance(float elapsedSeconds) {
    now += elapsedSeconds;
    for (Player* player : present) {
        // A tick of 0.05 seconds gives back 1.2 messages.
        player->spareMessages = std::min(player->spareMessages + messagesPerSecond * elapsedSeconds, largestBalance);
        player->chatLinesHeard.Refill(elapsedSeconds);
        player->privateMessagesHeard.Refill(elapsedSeconds);
    }
}

std::uint16_t Roster::NextStamp() {
    constexpr auto period = static_cast<std::int64_t>(maxLocalTime * 100);
    // Two calls at 12.5 seconds count 1250 and 1251. The counter may run ahead of the clock, which
    // then catches up. Only the returned value wraps.
    lastStamp = std::max(lastStamp + 1, static_cast<std::int64_t>(now * 100));
    // Never 0, which a client takes for a shot that it has already seen.
    return static_cast<std::uint16_t>(1 + lastStamp % period);
}

}  // namespace corvadine::server
