/*
 * Words each problem so that it starts with the field's name, as in "doors has 2 entries but needs
 * 3".
 */
#include "platform/scene/wiring.h"

#include <fmt/core.h>

namespace corvadine {

void Wiring::CheckLength(std::size_t length, std::size_t least, std::size_t most, std::string_view field) {
    // Naming only `least` also suits a list that is too long, as RequireCount passes the same
    // number for both bounds.
    if (length < least || length > most) Report(field, fmt::format("has {} entries but needs {}", length, least));
}

void Wiring::Report(std::string_view field, std::string_view problem) {
    problems.push_back(fmt::format("{} {}", field, problem));
}

}  // namespace corvadine
