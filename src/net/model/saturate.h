#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace corvadine {

/// Sums of money and time come from outside, so they stop at the 32-bit limits instead of overflowing.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

}  // namespace corvadine
