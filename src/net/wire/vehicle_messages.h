#pragma once

#include "net/model/records.h"
#include "net/wire/net_msg.h"

namespace corvadine {

/// A vehicle as the server announces it. Of the two records only the position and rotation travel.
struct VehicleSpawnInfo {
    static constexpr int anyColor = -1;

    int vehicleId = 0;
    /// Always one of `vehicleModels`.
    int modelId = 0;
    int color = anyColor;
    VehiclePositionInfo spawnPosition{};
    /// Where it is now, if it has been moved.
    std::optional<VehiclePositionInfo> currentPosition{};
};

struct NetMsg_CreateVehicle {
    static constexpr NetOp OP = NetOp::CreateVehicle;
    /// This many fit even if all have been moved.
    static constexpr std::size_t maxEntries = 28;

    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    std::vector<VehicleSpawnInfo> vehicleInfo;
};

/// A change to a vehicle's seats, siren, authority or fuel. A message that was read has at least one entry.
struct NetMsg_VehicleUpdate {
    static constexpr NetOp OP = NetOp::VehicleUpdate;

    /// Which fields of the entries count. All but `SeatCheck` have one entry.
    enum class Type : std::uint8_t {
        Enter = 1,      ///< playerId, seat
        Exit = 2,       ///< playerId, seat
        FullState = 3,  ///< authority, siren, seats
        Siren = 5,      ///< siren
        Authority = 6,  ///< authority
        Fuel = 7,       ///< fuel
        SeatCheck = 8,  ///< seats
    };

    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    Type updateType = Type::Enter;
    std::vector<VehicleUpdateInfo> updateInfo{};
};

}  // namespace corvadine
