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

/// The largest sum that is taken from a float.
constexpr float mostDollars = 2e9f;

constexpr int WholeDollars(float dollars) {
    return static_cast<int>(std::min(dollars, mostDollars));
}

}  // namespace corvadine
