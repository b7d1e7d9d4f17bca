#pragma once

#include <array>

#include "platform/math/bounds.h"
#include "platform/math/mat4.h"

namespace corvadine {

/// The part of the world that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = Transposed(viewProjection);
        auto plane = planes.begin();
        for (Vec4 row : {rows.x, rows.y, rows.z}) {
            for (float side : {1.f, -1.f}) {
                *plane++ = {{rows.w.x + side * row.x, rows.w.y + side * row.y, rows.w.z + side * row.z},
                            rows.w.w + side * row.w};
            }
        }
    }

    /// May also say yes to a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vec3 centre = box.Center(), reach = box.Extents();
        for (const Plane& plane : planes) {
            if (Dot(plane.inwards, centre) + Dot(Abs(plane.inwards), reach) + plane.offset < 0) return false;
        }
        return true;
    }

private:
    struct Plane {
        Vec3 inwards;
        float offset;
    };

    std::array<Plane, 6> planes;
};

}  // namespace corvadine
