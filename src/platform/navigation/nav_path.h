#pragma once

#include "platform/math/vec3.h"

#include <vector>

namespace corvadine {

/// A way across the navigation mesh as straight legs. Its owner may move the corners.
struct NavPath {
    enum class Status {
        /// One of the ends is nowhere near the mesh; there are no corners.
        Invalid,
        /// The goal cannot be reached: the path ends as near to it as it gets.
        Partial,
        Complete,
    };

    /// In metres.
    float Length() const;

    Status status = Status::Invalid;
    /// Corner 0 is the start.
    std::vector<Vec3> corners;
};

}  // namespace corvadine
