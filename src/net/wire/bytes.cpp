/*
 * Turns numbers and vectors into little-endian bytes and back. Wider writes are built from
 * narrower ones down to `ByteWriter::Byte`, and the reads likewise from `ByteReader::Byte`, so one
 * place deals with the end of the message. Fields carry no type, so reads must follow the order of
 * the writes. A bad read does not stop the reader: callers take all fields first and then ask
 * `IsIntact` and `FloatsWereFinite`.
 */
#include "net/wire/bytes.h"

#include <bit>
#include <cmath>
#include <utility>

namespace corvadine {
namespace {

// Converting a float that does not fit an int is undefined, so from 2e9 upwards the result is 0. A
// NaN fails the comparison and gives 0 too. 1.239 in hundredths becomes 123.
int Quantise(float value, Scale scale) {
    constexpr float largestExact = 2e9f;
    const float product = value * static_cast<float>(scale);
    return std::abs(product) < largestExact ? static_cast<int>(product) : 0;
}

}  // namespace

// Stamps wrap every 655.36 seconds: 700 s is 70000 hundredths, of which the low 16 bits are 4464,
// read back as 44.64 s.
std::uint16_t ToStamp(float seconds) {
    return static_cast<std::uint16_t>(Quantise(seconds, Scale::Hundredths));
}

float FromStamp(std::uint16_t stamp) {
    return static_cast<float>(stamp) / static_cast<float>(Scale::Hundredths);
}

ByteWriter& ByteWriter::Byte(int value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    return *this;
}

ByteWriter& ByteWriter::Short(int value) {
    return Byte(value).Byte(value >> 8);
}

ByteWriter& ByteWriter::Int(std::int32_t value) {
    return Short(value).Short(value >> 16);
}

ByteWriter& ByteWriter::Float(float value) {
    return Int(std::bit_cast<std::int32_t>(value));
}

ByteWriter& ByteWriter::Scaled(float value, Scale scale) {
    return Short(Quantise(value, scale));
}

ByteWriter& ByteWriter::Scaled(Vec3 value, Scale scale) {
    return Scaled(value.x, scale).Scaled(value.y, scale).Scaled(value.z, scale);
}

ByteWriter& ByteWriter::Floats(Vec3 value) {
    return Float(value.x).Float(value.y).Float(value.z);
}

ByteWriter& ByteWriter::Position(Vec3 value, Scale heightScale) {
    return Float(value.x).Scaled(value.y, heightScale).Float(value.z);
}

ByteWriter& ByteWriter::Raw(ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

std::uint8_t ByteReader::Byte() {
    const std::uint8_t value = AtEnd() ? 0 : message[offset];
    // Moves on even past the end, since `IsIntact` detects an overlong read by the offset.
    ++offset;
    return value;
}

std::uint16_t ByteReader::UnsignedShort() {
    // Read in a statement of its own, because the operands of | are evaluated in no fixed order.
    const unsigned low = Byte();
    return static_cast<std::uint16_t>(low | unsigned{Byte()} << 8);
}

std::int32_t ByteReader::Int() {
    const std::uint32_t low = UnsignedShort();
    return static_cast<std::int32_t>(low | std::uint32_t{UnsignedShort()} << 16);
}

float ByteReader::Float() {
    const auto value = std::bit_cast<float>(Int());
    if (std::isfinite(value)) return value;
    // Later finite floats do not undo this; `FloatsWereFinite` does when it is asked.
    finite = false;
    return 0;
}

// Braces, unlike parentheses, evaluate the reads from left to right.

Vec3 ByteReader::ScaledVector(Scale scale) {
    return {Scaled(scale), Scaled(scale), Scaled(scale)};
}

Vec3 ByteReader::Floats() {
    return {Float(), Float(), Float()};
}

Vec3 ByteReader::Position(Scale heightScale) {
    return {Float(), Scaled(heightScale), Float()};
}

Bytes ByteReader::Raw(std::size_t count) {
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) byte = Byte();
    return bytes;
}

bool ByteReader::FloatsWereFinite() {
    return std::exchange(finite, true);
}

}  // namespace corvadine
