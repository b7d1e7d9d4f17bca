#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvadine {

enum class EmptyFields { Keep, Drop };

/// Cuts a text at each of the separator characters.
std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               EmptyFields empty = EmptyFields::Keep);

std::string_view Trim(std::string_view text);
bool ContainsText(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These take the whole text but for blanks round it, with "." in every locale, and refuse what is out of range or not
/// finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace corvadine
