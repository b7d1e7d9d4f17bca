#pragma once

#include "net/model/records.h"
#include "net/wire/net_msg.h"

namespace corvadine {

/// Everything that moves: a client's upload of what it controls, and the server's relay of everybody else's.
struct NetMsg_IdentitiesPosUpdate {
    static constexpr NetOp OP = NetOp::IdentitiesPosUpdate;

    // Sizes in bytes, for filling a message to the brim.
    static constexpr std::size_t headerSize = 4;
    static constexpr std::size_t playerSize = 17;
    static constexpr std::size_t shortVehicleSize = 21;
    static constexpr std::size_t fullVehicleSize = 45;
    static constexpr std::size_t grenadeSize = 21;

    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    bool IsEmpty() const { return playersPositions.empty() && vehiclesPositions.empty() && otherPositions.empty(); }

    std::vector<PlayerPositionInfo> playersPositions{};
    std::vector<VehiclePositionInfo> vehiclesPositions{};
    std::vector<OtherPositionsInfo> otherPositions{};
};

}  // namespace corvadine
