#pragma once

#include <string>

#include "net/model/server_info.h"
#include "net/wire/commands.h"
#include "net/wire/net_msg.h"

// The handshake, and the commands that go either way for as long as a connection lasts.

namespace corvadine {

template <NetOp op, typename Code>
struct CommandMessage {
    static constexpr NetOp OP = op;

    Bytes CustomSerialize() const {
        return BeginMessage(OP).Byte(static_cast<int>(messageCode)).Byte(shortMessage).Int(message).Take();
    }

    bool CustomDeserialize(ByteView bytes) {
        ByteReader reader(bytes);
        *this = {static_cast<Code>(reader.Byte()), reader.Byte(), reader.Int()};
        return reader.IsIntact();
    }

    Code messageCode{};
    int shortMessage = 0;
    std::int32_t message = 0;
};

using NetMsg_ServerMessage = CommandMessage<NetOp::ServerMessage, ServerCommand>;
using NetMsg_ClientMessage = CommandMessage<NetOp::ClientMessage, ClientCommand>;

/// The first thing that a client says.
struct NetMsg_PlayerRegister {
    static constexpr NetOp OP = NetOp::PlayerRegister;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    /// The account's UId, which is its only credential.
    std::string playerAccountId;
};

/// The answer to a registration. Items that a server leaves out keep their defaults.
struct NetMsg_ServerInfo {
    static constexpr NetOp OP = NetOp::ServerInfo;
    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);

    int myPlayerId = 0;
    int myAccountId = 0;
    ServerInfo serverInfo{};
};

}  // namespace corvadine
