#pragma once

#include <array>
#include <cstdint>

namespace corvadine {

/// Every piece of the navigation mesh has an area number below this, which says what kind of ground it is.
constexpr int navAreaCount = 16;

/// A set of navigation areas: area n is bit `1 << n`.
using AreaMask = std::int32_t;

constexpr AreaMask allAreas = -1;

constexpr AreaMask AreaBit(int area) {
    return AreaMask{1} << area;
}

/// What a metre of each area costs a path; never below 1.
using AreaCosts = std::array<float, navAreaCount>;

constexpr AreaCosts EvenAreaCosts() {
    AreaCosts costs{};
    costs.fill(1);
    return costs;
}

}  // namespace corvadine
