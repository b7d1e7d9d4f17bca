#pragma once

#include <cstdint>

#include "platform/math/vec3.h"

namespace corvadine {
class Object;
}

namespace corvadine::detail {

/// One side of a trigger pair or a collision: a collider or a body.
struct Participant {
    /// New each time that it is switched on, so that its old pairs end without a word and it enters them afresh.
    std::uint64_t serial = 0;
    Object* object = nullptr;
    /// Before this step's contacts were solved.
    Vec3 approachVelocity;
};

}  // namespace corvadine::detail
