#pragma once

#include "platform/math/quat.h"

namespace corvadine::detail {

/// Exact, unlike `==`: this is how physics tells a pose that it wrote itself from one that the game wrote.
constexpr bool Identical(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool Identical(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace corvadine::detail
