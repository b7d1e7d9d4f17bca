#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/math/quat.h"

namespace corvadine {

/// A small seeded generator that gives the same numbers on every machine. Content uses its own, so that the city
/// always looks the same. The rules draw from the streams below.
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

// Chance in the rules comes from many streams, all derived from one seed that the engine sets as it starts. Each system
// draws from a stream of its own, and so does each member of a system that exists in numbers, such as a car or an AI
// character. Adding, removing or moving content therefore changes only the draws of what depends on it: a fight's
// dice do not move because one more car is parked across town.

/// The stream that `seed` gives a system, or one member of it. The same seed, name and member give the same numbers.
RandomSource RandomStream(std::uint64_t seed, std::string_view system, std::uint64_t member = 0);

/// Sets the seed that every stream below derives from, and starts them all afresh.
void SeedRandom(std::uint64_t seed);
/// The shared stream of a system of which there is one, such as the traffic or the player's aim. Main thread only.
RandomSource& Random(std::string_view system);
/// A new stream for one member of a system, named by something stable about it, such as a pool slot.
RandomSource RandomStream(std::string_view system, std::uint64_t member);
/// A new stream for a member that has just been put at `place`. The place counts to the centimetre, and so does how
/// many of the system's members were put there before since the seed was set, so that two who start from the same
/// spot do not draw alike. Main thread only.
RandomSource RandomStreamAt(std::string_view system, Vec3 place);

/// Smooth noise in 0..1 that varies over about one unit.
float Noise(float x, float y);

}  // namespace corvadine
