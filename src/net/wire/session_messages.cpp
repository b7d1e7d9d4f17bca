/*
 * Encodes and decodes a client's registration and the server's answer to it. The registration is
 * bare text that runs to the end of the message. The answer is a row of items, each a length byte
 * followed by its content, and only their order tells them apart.
 */
#include "net/wire/session_messages.h"

#include "net/model/ids.h"
#include "net/wire/chat_text.h"

namespace corvadine {

Bytes NetMsg_PlayerRegister::CustomSerialize() const {
    return BeginMessage(OP).Raw(ToAscii(playerAccountId)).Take();
}

bool NetMsg_PlayerRegister::CustomDeserialize(ByteView bytes) {
    ByteReader reader(bytes);
    const Bytes text = reader.Raw(reader.Remaining());
    playerAccountId.assign(text.begin(), text.end());
    return reader.IsIntact();
}

Bytes NetMsg_ServerInfo::CustomSerialize() const {
    ByteWriter writer = BeginMessage(OP);
    // The order of these items must stay that of `Item` in `CustomDeserialize`.
    writer.Byte(1).Byte(myPlayerId);
    writer.Byte(4).Int(myAccountId);
    writer.Byte(4).Float(serverInfo.currentTime);
    writer.Byte(4).Int(serverInfo.msTimestamp);
    writer.Byte(4).Float(serverInfo.timeSpeed);
    writer.Byte(1).Byte(serverInfo.allowRewardedAds);
    writer.Byte(1).Byte(serverInfo.playerMoveType);
    return writer.Take();
}

bool NetMsg_ServerInfo::CustomDeserialize(ByteView bytes) {
    enum Item { PlayerId, AccountId, TimeOfDay, UnixTime, TimeSpeed, RewardedAds, MoveType };
    ByteReader reader(bytes);
    for (int item = PlayerId; !reader.AtEnd();) {
        const Bytes content = reader.Raw(reader.Byte());
        // An empty item does not advance `item`, so the next one with content fills the same
        // field. Items after `MoveType` are stepped over by their length and ignored.
        if (content.empty()) continue;
        ByteReader value(content, 0);
        switch (item++) {
        case PlayerId: myPlayerId = value.Byte(); break;
        case AccountId: myAccountId = value.Int(); break;
        case TimeOfDay: serverInfo.currentTime = value.Float(); break;
        case UnixTime: serverInfo.msTimestamp = value.Int(); break;
        case TimeSpeed: serverInfo.timeSpeed = value.Float(); break;
        case RewardedAds: serverInfo.allowRewardedAds = value.Flag(); break;
        case MoveType: serverInfo.playerMoveType = value.Byte(); break;
        default: break;
        }
        // Unlike a bad record in a list, a non-finite float here refuses the whole message.
        if (!value.FloatsWereFinite()) return false;
    }
    return reader.IsIntact() && IsPlayerId(myPlayerId);
}

}  // namespace corvadine
