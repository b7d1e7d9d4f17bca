#pragma once

#include <array>
#include <vector>

#include "platform/math/bounds.h"

namespace corvadine {

/// How high the buildings around an eye rise, in each direction and within each of a few distances.
class Skyline {
public:
    explicit Skyline(Vec3 eye) : eye(eye) {}

    /// Takes in a box that reaches down to the ground.
    void Add(const Bounds& box);
    /// All of the box lies behind and below what was added.
    bool Hides(const Bounds& box) const;

private:
    static constexpr int directions = 2048;
    static constexpr std::array<float, 12> ringDistances{8, 14, 22, 32, 46, 64, 90, 125, 175, 250, 350, 500};

    /// A run of directions. It may go past either end of the circle.
    struct Sector {
        int first, last;
    };

    Sector SectorOf(const Bounds& box) const;
    float LevelDistanceTo(const Bounds& box) const;

    Vec3 eye;
    /// For each direction, the steepest rise of what stands within each ring. Empty until something is added.
    std::vector<std::array<float, ringDistances.size()>> slopes;
};

}  // namespace corvadine
