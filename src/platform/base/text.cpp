/*
 * Splits, trims, searches and parses text. Both number parsers share one template, which trims
 * first and then insists that std::from_chars uses up the rest.
 */
#include "platform/base/text.h"

#include <charconv>
#include <cmath>

namespace corvadine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+5" loses its sign here, while "+-5" keeps it and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12px" stops early, and "inf" and "nan" parse as floats, so each needs a check of its own.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyFields empty) {
    std::vector<std::string> fields;
    // "a,,b" cut at commas gives "a", "" and "b", or with Drop just "a" and "b". An empty text
    // gives one empty field under Keep.
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        const std::string_view field = text.substr(0, end);
        if (!field.empty() || empty == EmptyFields::Keep) fields.emplace_back(field);
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool ContainsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the front for ever. Replacements are not searched again:
    // "aaa" with "aa" to "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace corvadine
