#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace corvadine {

/// Collects what content forgot to give one component. A scene with any such problem refuses to load.
class Wiring {
public:
    /// A Ref, Template or shared pointer that must be set, or any condition that must hold.
    void Require(const auto& value, std::string_view field) {
        if (!value) Report(field, "is not set");
    }

    /// A list of exactly this length, with no empty reference in it.
    void RequireCount(const auto& list, std::size_t count, std::string_view field) {
        CheckLength(std::size(list), count, count, field);
        CheckEntries(list, field);
    }

    void RequireAtLeast(const auto& list, std::size_t count, std::string_view field) {
        CheckLength(std::size(list), count, std::size(list), field);
        CheckEntries(list, field);
    }

    /// Any other problem, in words that follow the field's name.
    void Report(std::string_view field, std::string_view problem);

    const std::vector<std::string>& Problems() const { return problems; }

private:
    void CheckEntries(const auto& list, std::string_view field) {
        if constexpr (requires { std::begin(list)->get(); } || requires { std::begin(list)->target_type(); }) {
            for (const auto& entry : list) {
                if (!entry) return Report(field, "has an empty entry");
            }
        }
    }

    void CheckLength(std::size_t length, std::size_t least, std::size_t most, std::string_view field);

    std::vector<std::string> problems;
};

}  // namespace corvadine
