/*
 * Reads the web API's comma lists and "(key=value)" groups, where one malformed piece rejects the
 * whole text, and joins integers into such a list.
 */
#include "net/model/web_text.h"

#include <fmt/format.h>

#include "platform/base/text.h"

namespace corvadine {

std::optional<std::vector<int>> ReadIntList(std::string_view text) {
    std::vector<int> values;
    for (const std::string& field : Split(text, ",")) {
        const auto value = ParseInt(field);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::string JoinInts(std::span<const int> values) {
    return fmt::format("{}", fmt::join(values, ","));
}

std::optional<KeyedText> KeyedText::Parse(std::string_view text) {
    // Both brackets separate fields, so "(a=1)(b=2)" leaves "a=1" and "b=2" once the empty fields
    // around them are dropped.
    const auto groups = Split(text, "()", EmptyFields::Drop);
    if (groups.size() < 2) return std::nullopt;
    KeyedText result;
    for (const std::string& group : groups) {
        const auto pieces = Split(group, "=");
        // A repeated key makes emplace return false.
        if (pieces.size() < 2 || !result.values.emplace(pieces[0], pieces[1]).second) return std::nullopt;
    }
    return result;
}

std::string_view KeyedText::Text(std::string_view key) const {
    // The view points into the map, so it must not outlive this object.
    const auto found = values.find(key);
    return found == values.end() ? std::string_view() : found->second;
}

std::optional<int> KeyedText::Int(std::string_view key) const {
    return ParseInt(Text(key));
}

std::optional<std::vector<int>> KeyedText::IntList(std::string_view key) const {
    return ReadIntList(Text(key));
}

}  // namespace corvadine
