/*
 * Filters and rearranges players' texts one UTF-16 unit at a time. The overloads for UTF-8 convert
 * to units, call the unit form and convert back, so the rules stand in one place.
 */
#include "net/wire/chat_text.h"

#include <algorithm>

#include "platform/base/unicode.h"

namespace corvadine {
namespace {

bool IsPrintable(char16_t unit) {
    return unit >= u' ' && unit <= u'~';
}

bool IsThai(char16_t unit) {
    return unit >= 0x0E00 && unit < 0x0E80;
}

bool IsArabic(char16_t unit) {
    return (unit >= 0x0600 && unit <= 0x06FF) || (unit >= 0x0750 && unit <= 0x077F) ||
           (unit >= 0xFB50 && unit <= 0xFC3F) || (unit >= 0xFE70 && unit <= 0xFEFC);
}

}  // namespace

std::u16string CleanString(std::u16string_view units) {
    std::u16string cleaned;
    for (char16_t unit : units) {
        // Has to come before the printable test, which would keep it: "<b>hi" becomes "b>hi".
        if (unit == u'<') continue;
        if (IsPrintable(unit) || IsThai(unit) || IsLetterOrDigit(unit)) {
            cleaned += unit;
        } else if (!IsSymbol(unit)) {
            cleaned += u' ';
        }
    }
    return cleaned;
}

std::string CleanString(std::string_view text) {
    return ToUtf8(CleanString(ToUtf16(text)));
}

bool HasArabicGlyphs(std::u16string_view units) {
    return std::ranges::any_of(units, IsArabic);
}

std::u16string ConvertArabic(std::u16string_view units) {
    std::u16string converted(units);
    // Latin letters and digits in the same text are turned round as well, so "12" beside Arabic
    // becomes "21".
    if (HasArabicGlyphs(units)) std::ranges::reverse(converted);
    return converted;
}

std::string ConvertArabic(std::string_view text) {
    return ToUtf8(ConvertArabic(ToUtf16(text)));
}

Bytes ToAscii(std::string_view text) {
    Bytes ascii;
    for (char16_t unit : ToUtf16(text)) ascii.push_back(unit < 0x80 ? static_cast<std::uint8_t>(unit) : '?');
    return ascii;
}

}  // namespace corvadine
