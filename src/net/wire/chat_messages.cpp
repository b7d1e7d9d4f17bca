/*
 * Packs chat lines and private messages as a few single bytes followed by UTF-16 units up to the
 * end of the message. The text has no length field, so it has to come last. Both ways of reading
 * share one `Read` for each message and differ in the `Decoding` they pass, which turns the units
 * into UTF-8.
 */
#include "net/wire/chat_messages.h"

#include "net/model/ids.h"
#include "net/wire/chat_text.h"
#include "platform/base/unicode.h"

namespace corvadine {
namespace {

// The limit counts UTF-16 units and not bytes, so a character outside the basic plane uses up two
// of them.
Bytes EndWithText(ByteWriter& writer, std::string_view text, std::size_t maxLength) {
    for (char16_t unit : ToUtf16(text).substr(0, maxLength)) writer.Short(unit);
    return writer.Take();
}

// Stops at the limit or when fewer than two bytes are left, so an odd last byte is ignored and no
// zeros are added to the text.
std::u16string ReadUnits(ByteReader& reader, std::size_t maxLength) {
    std::u16string units;
    while (reader.Remaining() >= 2 && units.size() < maxLength) units += static_cast<char16_t>(reader.UnsignedShort());
    return units;
}

using Decoding = std::string (*)(std::u16string_view units);

/// The text as its sender typed it, for a server that passes it on.
std::string Typed(std::u16string_view units) {
    return ToUtf8(units);
}

/// What a player is shown of a text that came from a stranger.
std::string Shown(std::u16string_view units) {
    // Cleaning comes first, while the units are still in the order in which they arrived; the
    // reversal for display follows.
    return ToUtf8(ConvertArabic(CleanString(units)));
}

bool Read(NetMsg_ChatMessage& line, ByteView bytes, Decoding decoding) {
    ByteReader reader(bytes);
    line = {reader.Byte(), reader.Byte(), reader.Byte(), decoding(ReadUnits(reader, line.maxLength))};
    // Sender 0 passes, as clients and server notices use it.
    return reader.IsIntact() && IsPlayerIdOrNobody(line.fromPlayer);
}

bool Read(NetMsg_PrivateMessage& letter, ByteView bytes, Decoding decoding) {
    ByteReader reader(bytes);
    letter = {reader.Byte(), decoding(ReadUnits(reader, letter.maxLength))};
    // Unlike a chat line, a letter needs a real player at its other end.
    return reader.IsIntact() && IsPlayerId(letter.player);
}

}  // namespace

Bytes NetMsg_ChatMessage::CustomSerialize() const {
    return EndWithText(BeginMessage(OP).Byte(fromPlayer).Byte(color).Byte(chatType), message, maxLength);
}

bool NetMsg_ChatMessage::ReadAsTyped(ByteView bytes) {
    return Read(*this, bytes, Typed);
}

bool NetMsg_ChatMessage::CustomDeserialize(ByteView bytes) {
    return Read(*this, bytes, Shown);
}

Bytes NetMsg_PrivateMessage::CustomSerialize() const {
    return EndWithText(BeginMessage(OP).Byte(player), message, maxLength);
}

bool NetMsg_PrivateMessage::ReadAsTyped(ByteView bytes) {
    return Read(*this, bytes, Typed);
}

bool NetMsg_PrivateMessage::CustomDeserialize(ByteView bytes) {
    return Read(*this, bytes, Shown);
}

}  // namespace corvadine
