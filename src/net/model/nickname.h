#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvadine {

/// Whether a player may call himself this: 3 to 23 letters, digits, brackets or spaces, with at most one '_' and one
/// '.', and not one character repeated.
bool NameCheck(std::string_view name);

/// Escapes the three characters that would break a stats text.
std::string ToWebName(std::string_view name);

/// Undoes `ToWebName`. A name that ends in the middle of an escape gives nothing.
std::optional<std::string> FromWebNameCorrect(std::string_view name);

}  // namespace corvadine
