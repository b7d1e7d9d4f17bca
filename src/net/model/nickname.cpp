/*
 * Checks player names and converts them to and from a form in which '(', ')' and '=' become '%'
 * and a digit. `NameCheck` admits no '%', so for a name that passed it, decoding the escaped form
 * gives the same name back.
 */
#include "net/model/nickname.h"

#include <algorithm>

namespace corvadine {
namespace {

constexpr std::size_t shortestName = 3;
constexpr std::size_t longestName = 23;

/// These travel as "%1", "%2" and "%3".
constexpr std::string_view escaped = "()=";

bool IsNameCharacter(char c) {
    constexpr std::string_view others = "_.[]() \t\n\v\f\r";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           others.find(c) != std::string_view::npos;
}

}  // namespace

bool NameCheck(std::string_view name) {
    // The length test comes first because `name.front()` needs a name that is not empty.
    return name.size() >= shortestName && name.size() <= longestName && std::ranges::all_of(name, IsNameCharacter) &&
           std::ranges::count(name, '_') <= 1 && std::ranges::count(name, '.') <= 1 &&
           name.find_first_not_of(name.front()) != std::string_view::npos;
}

std::string ToWebName(std::string_view name) {
    std::string result;
    for (char c : name) {
        if (const auto index = escaped.find(c); index != std::string_view::npos) {
            result += {'%', static_cast<char>('1' + index)};
        } else {
            result += c;
        }
    }
    return result;
}

std::optional<std::string> FromWebNameCorrect(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '%') {
            result += name[i];
            continue;
        }
        if (++i == name.size()) return std::nullopt;
        // The digit is the place in `escaped` plus one, so "a%2" gives "a)". Another character
        // after '%' stands for itself.
        result += name[i] >= '1' && name[i] <= '3' ? escaped[name[i] - '1'] : name[i];
    }
    return result;
}

}  // namespace corvadine
