#pragma once

#include <concepts>
#include <optional>

#include "net/wire/bytes.h"

namespace corvadine {

/// Byte 0 of every message.
enum class NetOp : std::uint8_t {
    None = 0,
    ServerMessage = 1,
    ClientMessage = 2,
    PlayerRegister = 3,
    ServerInfo = 4,
    PlayerInfo = 5,
    IdentitiesPosUpdate = 6,
    FullCharacterUpdate = 8,
    CreateVehicle = 9,
    VehicleUpdate = 10,
    ShootingInfo = 11,
    DeathMessage = 12,
    ChatMessage = 13,
    PrivateMessage = 14,
    ObjectUpdate = 15,
    JobsUpdate = 16,
    HPUpdate = 17,
    WeaponsData = 18,
    HeistMoney = 19,
    GrenadeThrowInfo = 20,
    GrenadeConfirmation = 21,
    GrenadeExplosion = 22,
    ObjectsUpdateRequest = 23,
};

/// A message writes itself whole, opcode first, and fills a fresh instance from received bytes.
///
/// Reading is where a stranger's bytes are checked. It leaves out records whose ids are out of range or whose floats
/// are not finite, and returns false when the message as a whole is of no use.
template <typename T>
concept NetMsg = requires(T message, ByteView bytes) {
    { T::OP } -> std::convertible_to<NetOp>;
    { message.CustomSerialize() } -> std::same_as<Bytes>;
    { message.CustomDeserialize(bytes) } -> std::same_as<bool>;
};

inline NetOp OpOf(ByteView bytes) {
    return bytes.empty() ? NetOp::None : static_cast<NetOp>(bytes[0]);
}

inline ByteWriter BeginMessage(NetOp op) {
    ByteWriter writer;
    writer.Byte(static_cast<int>(op));
    return writer;
}

/// The message in `bytes`, if it is a sound `T`.
template <NetMsg T>
std::optional<T> Decode(ByteView bytes) {
    T message;
    if (OpOf(bytes) != T::OP || !message.CustomDeserialize(bytes)) return std::nullopt;
    return message;
}

/// Hands on the message in `bytes`, if it is a sound `T`.
template <NetMsg T>
void IfSound(ByteView bytes, const auto& handle) {
    if (const auto message = Decode<T>(bytes)) handle(*message);
}

}  // namespace corvadine
