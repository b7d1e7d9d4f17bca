/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and sorts code points by category with utf8proc.
 * UTF-32 is the middle form that both UTF-16 conversions go through, so malformed input is
 * replaced in just two places: ToUtf32, and the ToUtf8 that takes code points.
 */
#include "platform/base/unicode.h"

#include <utf8proc.h>

namespace corvadine {
namespace {

constexpr utf8proc_int32_t replacement = 0xFFFD;
constexpr char32_t firstPaired = 0x10000;
constexpr char16_t highSurrogates = 0xD800;
constexpr char16_t lowSurrogates = 0xDC00;
constexpr int surrogateBits = 10;
constexpr int surrogateMask = (1 << surrogateBits) - 1;

bool IsAmong(char16_t unit, char16_t surrogates) {
    // Clearing the low ten bits leaves the start of the block: 0xD83D gives 0xD800, a high
    // surrogate.
    return (unit & ~surrogateMask) == surrogates;
}

}  // namespace

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string points;
    while (!utf8.empty()) {
        utf8proc_int32_t point = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), std::ssize(utf8), &point);
        // A malformed sequence costs one byte and gives one U+FFFD, and decoding tries again at
        // the next byte.
        utf8.remove_prefix(length > 0 ? length : 1);
        points += length > 0 ? static_cast<char32_t>(point) : replacement;
    }
    return points;
}

std::string ToUtf8(std::u32string_view utf32) {
    std::string text;
    for (const char32_t character : utf32) {
        const auto point = static_cast<utf8proc_int32_t>(character);
        utf8proc_uint8_t bytes[4];
        // Surrogates and values above 0x10FFFF are not valid. A valid point takes at most the four
        // bytes of the buffer.
        const auto length = utf8proc_encode_char(utf8proc_codepoint_valid(point) ? point : replacement, bytes);
        text.append(bytes, bytes + length);
    }
    return text;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    for (const char32_t point : ToUtf32(utf8)) {
        if (point < firstPaired) {
            units += static_cast<char16_t>(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D. The low half
            // needs no subtraction, as 0x10000 has no bits there: 0x200 gives 0xDE00.
            units += static_cast<char16_t>(highSurrogates | (point - firstPaired) >> surrogateBits);
            units += static_cast<char16_t>(lowSurrogates | (point & surrogateMask));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::u32string points;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t point = utf16[i];
        if (IsAmong(utf16[i], highSurrogates) && i + 1 < utf16.size() && IsAmong(utf16[i + 1], lowSurrogates)) {
            point = firstPaired + ((point & surrogateMask) << surrogateBits | (utf16[++i] & surrogateMask));
        }
        // A surrogate without its partner goes in as it is, and ToUtf8 turns it into U+FFFD.
        points += point;
    }
    return ToUtf8(points);
}

bool IsLetterOrDigit(char32_t codePoint) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsSymbol(char32_t codePoint) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    return category >= UTF8PROC_CATEGORY_SM && category <= UTF8PROC_CATEGORY_SO;
}

}  // namespace corvadine
