/*
 * Writes a colour as six upper-case hex digits, clamped and without its alpha.
 */
#include "platform/math/color.h"

#include <fmt/core.h>

namespace corvadine {

std::string ToHex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b));
}

}  // namespace corvadine
