#pragma once

#include <array>
#include <span>

#include "platform/math/quat.h"

namespace corvadine {

/// Points of things, about where they stand and as they face, that the player would see first.
namespace Outline {
/// The middle and the corners of a car's roof, about the point on the road midway between its axles.
inline constexpr std::array<Vec3, 5> car{
    {{0, 1.6f, 0}, {0.9f, 1.6f, 2.2f}, {-0.9f, 1.6f, 2.2f}, {0.9f, 1.6f, -2.2f}, {-0.9f, 1.6f, -2.2f}}};
/// The top of the head and the shoulders, about the feet.
inline constexpr std::array<Vec3, 3> person{{{0, 1.75f, 0}, {0.25f, 1.45f, 0}, {-0.25f, 1.45f, 0}}};
}  // namespace Outline

/// Whether the player could see a thing standing there, wherever he looks, as he may turn round at any moment: a line
/// from his eyes to one of the points of its outline passes no building.
bool IsInPlayersSight(Pose thing, std::span<const Vec3> outline);

}  // namespace corvadine
