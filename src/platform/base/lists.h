#pragma once

#include <cstddef>
#include <iterator>

namespace corvadine {

constexpr int Count(const auto& list) {
    return static_cast<int>(std::size(list));
}

constexpr bool HasIndex(const auto& list, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(list);
}

/// -1 when the value is absent. Unlike the standard algorithms this finds a pointer among Refs.
constexpr int IndexOf(const auto& list, const auto& value) {
    int index = 0;
    for (const auto& item : list) {
        if (item == value) return index;
        ++index;
    }
    return -1;
}

constexpr bool Contains(const auto& list, const auto& value) {
    return IndexOf(list, value) >= 0;
}

/// Returns whether the value was new.
bool AddUnique(auto& list, const auto& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

void RemoveAt(auto& list, int index) {
    list.erase(list.begin() + index);
}

/// Returns whether the value was there.
bool RemoveFirst(auto& list, const auto& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) RemoveAt(list, index);
    return index >= 0;
}

}  // namespace corvadine
