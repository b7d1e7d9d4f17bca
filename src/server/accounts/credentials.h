#pragma once

#include <optional>
#include <string>
#include <string_view>

// A UId is the only credential of an account, so it is never logged and only its digest is kept.

namespace corvadine::server {

/// Nothing if the system has no randomness to give.
std::optional<std::string> NewUId();

/// UIds are too long and too random to be guessed, so their digest needs neither salt nor stretching.
std::string DigestOf(std::string_view uid);

}  // namespace corvadine::server
