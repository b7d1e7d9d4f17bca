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
    /// About a tenth apart: a box is tested against what stands within the ring inside it, so what stands close
    /// behind a building is hidden by it too.
    static constexpr std::array<float, 45> ringDistances{
        8,  9,  10, 11, 12, 13,  14,  15,  16,  18,  20,  22,  24,  26,  29,  32,  35,  38,  42,  46,  51,  56, 62,
        68, 75, 82, 90, 99, 109, 120, 132, 145, 160, 176, 194, 213, 234, 257, 283, 311, 342, 376, 414, 455, 500};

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
