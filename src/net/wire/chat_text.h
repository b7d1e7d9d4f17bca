#pragma once

#include <string>
#include <string_view>

#include "net/wire/bytes.h"

// What is done to players' texts on their way. All of them are UTF-8.

namespace corvadine {

/// Makes a stranger's text fit to show: '<' and the symbols outside ASCII and Thai vanish, and whatever else is not
/// printable ASCII, Thai, a letter or a digit becomes a space.
/// The unit form cleans what arrived before it is decoded, so that a stray half of a pair becomes a space too.
std::string CleanString(std::string_view text);
std::u16string CleanString(std::u16string_view units);

bool HasArabicGlyphs(std::u16string_view units);

/// Labels draw from left to right, so a text with any Arabic in it is reversed whole.
std::string ConvertArabic(std::string_view text);
std::u16string ConvertArabic(std::u16string_view units);

/// One byte for each UTF-16 unit, with '?' for those outside ASCII.
Bytes ToAscii(std::string_view text);

}  // namespace corvadine
