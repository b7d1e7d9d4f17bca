#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the web API's plain-text replies are made of.

namespace corvadine {

/// The version that this client names in its requests. A server that wants another answers "update".
constexpr int clientVersion = 5;
/// The web API's "all is well".
constexpr int webSuccess = 1337;
/// The answer to a game-services sign-in whose user was given an account just now.
constexpr int webNewlyLinked = 420;
/// A report's reason, in UTF-16 units.
constexpr int shortestReportReason = 3;
constexpr int longestReportReason = 250;

/// A comma list of integers; nothing if any of them is bad.
std::optional<std::vector<int>> ReadIntList(std::string_view text);

std::string JoinInts(std::span<const int> values);

/// A text of "(key=value)" groups.
class KeyedText {
public:
    /// Nothing for fewer than two groups, a group without '=' or a key given twice.
    static std::optional<KeyedText> Parse(std::string_view text);

    /// Empty for a missing key.
    std::string_view Text(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    std::optional<std::vector<int>> IntList(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace corvadine
