#include "net/wire/chat_messages.h"

#include "net/model/ids.h"
#include "net/wire/chat_text.h"
#include "platform/base/unicode.h"

namespace corvadine {
namespace {

Bytes EndWithText(ByteWriter& writer, std::string_view text, std::size_t maxLength) {
    for (char16_t unit : ToUtf16(text).substr(0, maxLength)) writer.Short(unit);
    return writer.Take();
}

std::string ReadText(ByteReader& reader, std::size_t maxLength) {
    std::u16string units;
    while (reader.Remaining() >= 2 && units.size() < maxLength) units += static_cast<char16_t>(reader.UnsignedShort());
    return ToUtf8(units);
}

}  // namespace

Bytes NetMsg_ChatMessage::CustomSerialize() const {
    return EndWithText(BeginMessage(OP).Byte(fromPlayer).Byte(color).Byte(chatType), message, maxLength);
}

bool NetMsg_ChatMessage::ReadAsTyped(ByteView bytes) {
    ByteReader reader(bytes);
    *this = {reader.Byte(), reader.Byte(), reader.Byte(), ReadText(reader, maxLength)};
    return reader.IsIntact() && IsPlayerIdOrNobody(fromPlayer);
}

bool NetMsg_ChatMessage::CustomDeserialize(ByteView bytes) {
    if (!ReadAsTyped(bytes)) return false;
    message = ConvertArabic(CleanString(message));
    return true;
}

Bytes NetMsg_PrivateMessage::CustomSerialize() const {
    return EndWithText(BeginMessage(OP).Byte(player), message, maxLength);
}

bool NetMsg_PrivateMessage::ReadAsTyped(ByteView bytes) {
    ByteReader reader(bytes);
    *this = {reader.Byte(), ReadText(reader, maxLength)};
    return reader.IsIntact() && IsPlayerId(player);
}

bool NetMsg_PrivateMessage::CustomDeserialize(ByteView bytes) {
    if (!ReadAsTyped(bytes)) return false;
    message = ConvertArabic(CleanString(message));
    return true;
}

}  // namespace corvadine
