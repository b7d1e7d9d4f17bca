/*
 * Fixes the channel numbers and the delivery of each, which both ends of a connection have to
 * share.
 */
#pragma once

#include <cstdint>

#include "platform/transport/transport.h"

namespace corvadine {

constexpr std::uint16_t defaultGamePort = 7000;

/// The protocol's channels.
struct NetChannel {
    enum : int {
        Reliable,
        Unreliable,
        StateUpdate,
        ReliableInOrderPlayers,
        ReliableInOrderObjects,
        ReliableInOrderJobs,
        ReliableInOrderStats,
    };
};

/// What either end opens its transport with.
inline Transport::Settings ProtocolSettings() {
    using enum Transport::Delivery;
    // Listed in the order of `NetChannel`, so a channel added there needs its entry at the same
    // index here.
    return {.channels = {Reliable, Unreliable, StateUpdate, ReliableSequenced, ReliableSequenced, ReliableSequenced,
                         ReliableSequenced}};
}

}  // namespace corvadine
