#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvadine::server {

/// A name as players read it: without case, accents, width or look-alike forms of letters, and with every run of
/// spacing read as one space and none at the ends. Two names with one key cannot be told apart in a list.
std::string NameKey(std::string_view name);

/// The key of the name that an account goes by until it has chosen one.
std::string StandInKey(int id);

/// Whether a key has the form of a stand-in name, which only that account may take.
bool IsStandInKey(std::string_view key);
/// The account whose stand-in name has exactly this key.
std::optional<int> StandInOf(std::string_view key);

}  // namespace corvadine::server
