#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 everywhere, but length limits and the chat protocol count UTF-16 units.

namespace corvadine {

/// All give U+FFFD for whatever is malformed.
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u32string_view utf32);
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

inline int Utf16Length(std::string_view utf8) {
    return static_cast<int>(ToUtf16(utf8).size());
}

/// By general category: any letter, or a decimal digit.
bool IsLetterOrDigit(char32_t codePoint);
/// By general category: mathematical, currency, modifier and other symbols.
bool IsSymbol(char32_t codePoint);

}  // namespace corvadine
