#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vec3.h"

namespace corvadine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// No message is longer.
constexpr std::size_t maxMessageSize = 1024;

/// The factors by which numbers are multiplied to travel in 16 bits.
enum class Scale { Whole = 1, Tenths = 10, Hundredths = 100 };

/// A clock reading as it travels: hundredths of a second, cut to a whole number.
std::uint16_t ToStamp(float seconds);
float FromStamp(std::uint16_t stamp);

/// Packs little-endian numbers. An integer keeps as many low bits as its field has.
class ByteWriter {
public:
    ByteWriter& Byte(int value);
    ByteWriter& Short(int value);
    ByteWriter& Int(std::int32_t value);
    ByteWriter& Float(float value);
    /// A 16-bit field of `value` times `scale`, cut towards zero.
    ByteWriter& Scaled(float value, Scale scale);
    ByteWriter& Scaled(Vec3 value, Scale scale);
    ByteWriter& Floats(Vec3 value);
    /// x and z as floats, around a 16-bit height.
    ByteWriter& Position(Vec3 value, Scale heightScale);
    ByteWriter& Count(std::size_t count) { return Byte(static_cast<int>(count)); }
    ByteWriter& Raw(ByteView more);

    Bytes Take() { return std::move(bytes); }

private:
    Bytes bytes;
};

/// Unpacks a received message from behind its opcode, as if it lay in a zeroed buffer of `maxMessageSize` bytes.
/// Reading beyond that buffer gives zeros too, but marks the message as broken for good.
class ByteReader {
public:
    explicit ByteReader(ByteView message, std::size_t offset = 1) : message(message), offset(offset) {}

    /// Every received byte has been read.
    bool AtEnd() const { return offset >= message.size(); }
    std::size_t Remaining() const { return AtEnd() ? 0 : message.size() - offset; }
    bool IsIntact() const { return offset <= maxMessageSize && message.size() <= maxMessageSize; }

    std::uint8_t Byte();
    bool Flag() { return Byte() == 1; }
    int SignedByte() { return static_cast<std::int8_t>(Byte()); }
    std::uint16_t UnsignedShort();
    int Short() { return static_cast<std::int16_t>(UnsignedShort()); }
    std::int32_t Int();
    float Float();
    float Scaled(Scale scale) { return static_cast<float>(Short()) / static_cast<float>(scale); }
    Vec3 ScaledVector(Scale scale);
    Vec3 Floats();
    Vec3 Position(Scale heightScale);
    Bytes Raw(std::size_t count);

    /// Whether every float since the last call was finite. Ask once for each record.
    bool FloatsWereFinite();

private:
    ByteView message;
    std::size_t offset;
    bool finite = true;
};

}  // namespace corvadine
