#pragma once

#include <string>

#include "net/wire/net_msg.h"

// Both are cut to their length when written. `CustomDeserialize` gives the text ready to show; a server, which only
// passes it on, uses `ReadAsTyped`.

namespace corvadine {

struct NetMsg_ChatMessage {
    static constexpr NetOp OP = NetOp::ChatMessage;
    /// In UTF-16 units.
    static constexpr std::size_t maxLength = 64;
    enum ChatType { Notice, Everyone, OwnTeam };

    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);
    bool ReadAsTyped(ByteView bytes);

    /// 0 from a client, and for the server's own notices.
    int fromPlayer = 0;
    int color = 0;
    int chatType = Notice;
    std::string message{};
};

struct NetMsg_PrivateMessage {
    static constexpr NetOp OP = NetOp::PrivateMessage;
    static constexpr std::size_t maxLength = 120;

    Bytes CustomSerialize() const;
    bool CustomDeserialize(ByteView bytes);
    bool ReadAsTyped(ByteView bytes);

    /// The addressee on the way to the server, the sender on the way from it.
    int player = 0;
    std::string message{};
};

}  // namespace corvadine
