#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math/quat.h"

namespace corvadine {

/// A small seeded generator that gives the same numbers on every machine. Content uses its own, so that the city
/// always looks the same; the rules share Random().
class RandomSource {
public:
    explicit constexpr RandomSource(std::uint64_t seed) : state(seed) {}

    /// From `low` up to but excluding `high`; `low` if there is nothing between them.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    /// 0..1
    float Value();
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 OnUnitSphere();

    /// One item of a list that is not empty.
    auto&& Pick(auto&& list) { return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list)))); }

private:
    std::uint32_t NextBits();

    std::uint64_t state;
};

/// The one source of chance in the rules, which the engine seeds. Main thread only.
RandomSource& Random();

/// Smooth noise in 0..1 that varies over about one unit.
float Noise(float x, float y);

}  // namespace corvadine
