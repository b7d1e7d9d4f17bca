#include "server/accounts/name_key.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/base/text.h"

namespace corvadine::server {
namespace {

constexpr std::string_view standInPrefix = "player";

/// Compatibility forms, case, marks, invisible characters, and the many spaces and dashes as their plain forms.
constexpr auto foldings =
    static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD |
                                   UTF8PROC_IGNORE | UTF8PROC_STRIPMARK | UTF8PROC_LUMP | UTF8PROC_STRIPCC);

std::string Folded(std::string_view name) {
    utf8proc_uint8_t* folded = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()), std::ssize(name), &folded, foldings);
    // utf8proc allocates the result with malloc, so it must go back through free on both ways out.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, &std::free);
    // Malformed text is kept as it came, byte for byte, and so matches only itself.
    if (length < 0) return std::string(name);
    return {reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length)};
}

bool IsSpacing(char c) {
    // Without the cast, bytes of multi-byte letters would be negative where char is signed, and
    // count as spacing.
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string NameKey(std::string_view name) {
    std::string key;
    for (char c : Folded(name)) {
        if (!IsSpacing(c)) {
            key += c;
        } else if (!key.empty() && key.back() != ' ') {
            key += ' ';
        }
    }
    // The loop leaves at most one space at the end, so "  Big   Al " becomes "big al".
    if (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

std::string StandInKey(int id) {
    return fmt::format("{}{}", standInPrefix, id);
}

bool IsStandInKey(std::string_view key) {
    if (!key.starts_with(standInPrefix) || key.size() == standInPrefix.size()) return false;
    key.remove_prefix(standInPrefix.size());
    return std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> StandInOf(std::string_view key) {
    if (!IsStandInKey(key)) return std::nullopt;
    const std::optional<int> id = ParseInt(key.substr(standInPrefix.size()));
    // Building the key again rejects other spellings of a number: "player007" is not the key of
    // account 7.
    return id && StandInKey(*id) == key ? id : std::nullopt;
}

}  // namespace corvadine::server
